// A control on the window: a rectangle in its parent's coordinates, a Visible flag, and its
// children, stacked in creation order (a later sibling is drawn over an earlier one). It owns
// its children and the timers created on it.
#pragma once

#include "Component.h"

#include <memory>
#include <vector>

class NativeControl;

class Control : public Component {
public:
    ~Control() override;

    Control* parent() const { return m_parent; }
    // Child controls in creation order.
    const std::vector<Control*>& children() const { return m_children; }

    int left() const { return m_bounds.left; }
    int top() const { return m_bounds.top; }
    int width() const { return m_bounds.width; }
    int height() const { return m_bounds.height; }
    const Rect& bounds() const { return m_bounds; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setBounds(const Rect& bounds);

    // Its own Visible flag, true even while a parent is not shown.
    bool visible() const { return m_visible; }
    void setVisible(bool on);

    void setFocus();

    // For backends: the native counterpart, and its owner's list of what it owns.
    NativeControl* native() const { return m_native.get(); }
    void adopt(Component* owned);
    void disown(Component* owned);

protected:
    Control(Control* parent, Text name, const Rect& bounds, bool visible);
    // Called by each concrete control's constructor once the control is complete.
    void attachNative(std::unique_ptr<NativeControl> native);

private:
    Control* m_parent;
    Rect m_bounds;
    bool m_visible;
    std::vector<Control*> m_children;
    std::vector<Component*> m_owned;
    std::unique_ptr<NativeControl> m_native;
};
