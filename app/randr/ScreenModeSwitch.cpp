// The switch and the restore. Every change is read and made under one server grab, so that no
// other client changes the configuration between the reading and the requests.
#include "ScreenModeSwitch.h"

#include "RestorePlan.h"
#include "SwitchPlan.h"

#include <utility>

ScreenModeSwitch::ScreenModeSwitch(RandrConnection& connection, Observers observers)
    : m_connection(connection)
    , m_observers(std::move(observers))
{
}

std::optional<RandrRect> ScreenModeSwitch::primaryArea() const
{
    const std::optional<RandrLayout> now = m_connection.readLayout();
    const RandrCrtc* primary = now ? now->primaryCrtc() : nullptr;
    return primary ? std::optional(primary->footprint()) : std::nullopt;
}

void ScreenModeSwitch::setMode(int width, int height)
{
    const ServerGrab grab(m_connection);
    const std::optional<RandrLayout> now = m_connection.readLayout();
    if (!now)
        return;

    if (!m_saved) {
        m_saved = now;
        if (const RandrCrtc* primary = now->primaryCrtc())
            m_savedPrimary = primary->footprint();
    } else if (width == m_savedPrimary.width && height == m_savedPrimary.height) {
        if (m_changed) {
            applyTransition(m_connection, *now, planRestore(*now, *m_saved, m_left), false);
            m_changed = false;
            if (m_observers.afterRestore)
                m_observers.afterRestore();
        }
        return;
    }
    switchTo(*now, width, height);
}

void ScreenModeSwitch::switchTo(const RandrLayout& now, int width, int height)
{
    std::optional<RandrLayout> target = planSwitch(now, width, height, true);
    if (!target || transitionRequests(now, *target).empty())
        return;

    // Told before the requests too, so that a program dying in the middle of them leaves the
    // guardian knowing what it meant to leave.
    if (!m_changed && m_observers.beforeChange)
        m_observers.beforeChange(*m_saved, *target);
    else if (m_changed && m_observers.afterChange)
        m_observers.afterChange(*target);
    m_changed = true;
    m_left = *target;
    if (applyTransition(m_connection, now, *target, true) == TransitionResult::TransformRefused) {
        target = planSwitch(now, width, height, false);
        if (target)
            applyTransition(m_connection, now, *target, false);
    }
    // What the server made of the requests, refused ones included, is what counts as left.
    if (const std::optional<RandrLayout> after = m_connection.readLayout())
        m_left = *after;
    if (m_observers.afterChange)
        m_observers.afterChange(m_left);
}
