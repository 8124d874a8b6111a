// The switch and the restore. Every change is read and made under one server grab, so that no
// other client changes the configuration between the reading and the requests.
#include "ScreenModeSwitch.h"

#include "SwitchPlan.h"

#include <utility>

// Saves the configuration at the first mode request, then sends later requests either to the
// restore or to a new plan, depending on the size asked for. The connection is held by reference
// and must outlive this object; both callbacks may be empty.
ScreenModeSwitch::ScreenModeSwitch(RandrConnection& connection, BeforeChange beforeChange,
                                   AfterRestore afterRestore)
    : m_connection(connection)
    , m_beforeChange(std::move(beforeChange))
    , m_afterRestore(std::move(afterRestore))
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
        // Stays set after a restore, so later requests are still measured against the first
        // configuration.
        m_saved = now;
        if (const RandrCrtc* primary = now->primaryCrtc())
            m_savedPrimary = primary->footprint();
    } else if (width == m_savedPrimary.width && height == m_savedPrimary.height) {
        if (m_changed) {
            applyTransition(m_connection, *now, *m_saved, false);
            m_changed = false;
            if (m_afterRestore)
                m_afterRestore();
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

    // Tested before m_changed is set, so the callback runs once for a series of switches and again
    // only after a restore.
    if (!m_changed && m_beforeChange)
        m_beforeChange(*m_saved);
    // Set before the requests are made, so that even a partly failed switch is undone by the later
    // restore.
    m_changed = true;
    if (applyTransition(m_connection, now, *target, true) == TransitionResult::TransformRefused) {
        // The same reading still serves: the refused attempt has put its transforms back and
        // changed nothing visible.
        target = planSwitch(now, width, height, false);
        if (target)
            applyTransition(m_connection, now, *target, false);
    }
}
