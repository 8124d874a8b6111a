// The program's screen switch over RandR 1.2+, behind the two calls the window makes: the first
// setMode saves the whole configuration and switches the primary output; a later setMode with
// the size the primary had when it was saved puts the saved configuration back, all of it,
// whatever changed meanwhile, or does nothing at all when the switch changed nothing. Any other
// size switches the primary output again, keeping what was saved.
#pragma once

#include "LayoutTransition.h"
#include "RandrLayout.h"

#include <functional>
#include <optional>

class ScreenModeSwitch {
public:
    // beforeChange gets the saved configuration before the first request that changes anything
    // is made; afterRestore is called once it has been put back.
    using BeforeChange = std::function<void(const RandrLayout& saved)>;
    using AfterRestore = std::function<void()>;

    explicit ScreenModeSwitch(RandrConnection& connection, BeforeChange beforeChange = {},
                              AfterRestore afterRestore = {});

    // The primary output's area of the screen now (see RandrLayout::primaryCrtc), or nothing
    // when no CRTC is lit.
    std::optional<RandrRect> primaryArea() const;

    void setMode(int width, int height);

    const std::optional<RandrLayout>& saved() const { return m_saved; }

private:
    void switchTo(const RandrLayout& now, int width, int height);

    RandrConnection& m_connection;
    BeforeChange m_beforeChange;
    AfterRestore m_afterRestore;
    std::optional<RandrLayout> m_saved;
    RandrRect m_savedPrimary;
    bool m_changed = false;
};
