// What the natives of the page's elements share: the element made for a control, kept at the
// control's bounds and visibility, focused when the control is, and removed with it.
#pragma once

#include "Control.h"
#include "NativeControl.h"
#include "WebDom.h"
#include "WebSurface.h"

// The element number of a control's native counterpart (0 for the page's stage).
int elementOf(const Control* control);

template <typename Base = NativeControl>
class WebElement : public Base {
public:
    WebElement(Control& control, dom::Kind kind, const Text& text, const Font& font)
        : m_control(control)
        , m_element(dom::create(kind, elementOf(control.parent()), text, font, control.bounds(),
                                control.visible()))
    {
    }
    ~WebElement() override { dom::destroy(m_element); }

    int element() const { return m_element; }

    void boundsChanged() override { dom::setBounds(m_element, m_control.bounds()); }
    void visibilityChanged() override { dom::setVisible(m_element, m_control.visible()); }
    void setFocus() override { dom::focus(m_element); }
    void repaintNow() override {}

protected:
    Control& m_control;

private:
    int m_element;
};

// An element that holds pictures, with the surface that paints them.
class SurfaceHolder {
public:
    virtual ~SurfaceHolder() = default;
    virtual WebSurface& surface() = 0;
};
