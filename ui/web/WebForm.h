// The form in the browser: the window's client area on the page's stage, which the page scales
// to fit and centres. It paints its own pictures (the scene marker) below its other elements
// and moves the focus with Tab in the order it was given.
#pragma once

#include "WebElement.h"

#include <vector>

class Form;

class WebForm final : public WebElement<NativeForm>, public SurfaceHolder {
public:
    explicit WebForm(Form& form);
    ~WebForm() override;

    Form& form() const { return m_form; }
    WebSurface& surface() override { return m_surface; }

    // Tab and Shift+Tab.
    void moveFocus(bool backwards);

    void boundsChanged() override;
    void repaintNow() override;

    void bringToFront() override {}
    void setOuterSize(Size outer, Size smallestClient) override;
    void setFirstPlace(Point frameTopLeft) override { m_firstPlace = frameTopLeft; }
    Rect frameRect() const override;
    Size primaryScreenSize() const override;
    std::uintptr_t windowId() const override { return std::uintptr_t(element()); }
    void setTabOrder(const std::vector<Control*>& order) override { m_tabOrder = order; }

private:
    Form& m_form;
    WebSurface m_surface;
    std::vector<Control*> m_tabOrder;
    Size m_outer;
    Point m_firstPlace;
};
