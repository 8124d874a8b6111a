// The program's screen switch over RandR 1.2+, behind the two calls the window makes: the first
// setMode saves the whole configuration and switches the primary output; a later setMode with
// the size the primary had when it was saved puts back what the switch changed, where nobody
// has changed it since (see planRestore), or does nothing at all when the switch changed
// nothing. Any other size switches the primary output again, keeping what was saved.
#pragma once

#include "LayoutTransition.h"
#include "RandrLayout.h"

#include <functional>
#include <optional>

class ScreenModeSwitch {
public:
    struct Observers {
        // The saved configuration and the one planned, before the first request that changes
        // anything is made.
        std::function<void(const RandrLayout& saved, const RandrLayout& planned)> beforeChange;
        // The configuration as a switch left it, read back after its requests.
        std::function<void(const RandrLayout& left)> afterChange;
        // Called once the restore has been made.
        std::function<void()> afterRestore;
    };

    explicit ScreenModeSwitch(RandrConnection& connection, Observers observers = {});

    // The primary output's area of the screen now (see RandrLayout::primaryCrtc), or nothing
    // when no CRTC is lit.
    std::optional<RandrRect> primaryArea() const;

    void setMode(int width, int height);

    const std::optional<RandrLayout>& saved() const { return m_saved; }

private:
    void switchTo(const RandrLayout& now, int width, int height);

    RandrConnection& m_connection;
    Observers m_observers;
    std::optional<RandrLayout> m_saved;
    RandrLayout m_left;
    RandrRect m_savedPrimary;
    bool m_changed = false;
};
