// The fake backend's native counterparts: a timer on the fake clock and a window that remembers
// its size, place and tab order. Every control's native one also keeps a record that it is
// alive, so that input still queued for a control destroyed meanwhile is dropped, as a window
// system drops input for a window that is gone.
#pragma once

#include "NativeControl.h"

#include <chrono>
#include <vector>

class FakeTimer : public NativeTimer {
public:
    explicit FakeTimer(Timer& timer);
    ~FakeTimer() override;

    void start(int intervalMs) override;
    void stop() override;
    bool active() const override { return m_active; }
    int remainingMs() const override;

    std::chrono::milliseconds due() const { return m_due; }
    // Delivers the tick that is due: a periodic timer's next one falls due an interval after
    // this moment, whatever was missed; a one-shot timer stops.
    void deliver();

private:
    Timer& m_timer;
    bool m_active = false;
    int m_interval = 0;
    std::chrono::milliseconds m_due{0};
};

class FakeForm : public NativeForm {
public:
    explicit FakeForm(Form& form);
    ~FakeForm() override;

    void boundsChanged() override {}
    void visibilityChanged() override;
    void setFocus() override;
    void repaintNow() override {}

    void bringToFront() override {}
    void setOuterSize(Size outer, Size smallestClient) override;
    void setFirstPlace(Point frameTopLeft) override { m_firstPlace = frameTopLeft; }
    Rect frameRect() const override;
    Size primaryScreenSize() const override;
    std::uintptr_t windowId() const override { return 0; }
    void setTabOrder(const std::vector<Control*>& order) override { m_tabOrder = order; }

    const std::vector<Control*>& tabOrder() const { return m_tabOrder; }

private:
    Form& m_form;
    Size m_outer;
    Point m_firstPlace;
    bool m_activated = false;
    std::vector<Control*> m_tabOrder;
};

namespace fake {
// Whether the control still exists.
bool alive(const Control* control);
} // namespace fake
