// The elements of the window's controls in the browser: a panel is a fieldset with its legend
// and a canvas for its pictures, a button a button element, a label a line of text. Pictures
// and sprites have no element: their parent's surface paints them.
#include "Application.h"
#include "Buttons.h"
#include "GraphicControl.h"
#include "Label.h"
#include "Panel.h"
#include "WebApplication.h"
#include "WebElement.h"

#include <variant>

// Finds the page element by casting the control's native. WebElement<NativeForm> and
// WebElement<NativeControl> are separate instantiations, so one cast can't find both. A picture's
// WebGraphic is neither and gives 0, and so does a null control, which is how a form without a
// parent lands on the stage in dom::create.
int elementOf(const Control* control)
{
    if (!control)
        return 0;
    if (auto* form = dynamic_cast<WebElement<NativeForm>*>(control->native()))
        return form->element();
    if (auto* element = dynamic_cast<WebElement<NativeControl>*>(control->native()))
        return element->element();
    return 0;
}

namespace {

class WebPanel final : public WebElement<>, public SurfaceHolder {
public:
    // The base makes the element first, so element() is already valid when the surface takes it.
    // On destruction the surface goes first, while the element still exists.
    explicit WebPanel(Panel& panel)
        : WebElement(panel, dom::Kind::Panel, panel.caption(), panel.font())
        , m_surface(panel, element())
    {
    }

    WebSurface& surface() override { return m_surface; }

    void boundsChanged() override
    {
        WebElement::boundsChanged();
        m_surface.invalidateAll();
    }

    void repaintNow() override
    {
        m_surface.invalidateAll();
        // The inherited repaintNow does nothing, so the panel has to paint its surface here for
        // the change to show before returning.
        m_surface.paint();
    }

private:
    WebSurface m_surface;
};

class WebButton final : public WebElement<> {
public:
    explicit WebButton(PushButton& button)
        : WebElement(button,
                     button.takesFocus() ? dom::Kind::PushButton : dom::Kind::SpeedButton,
                     button.caption(), button.font())
    {
        // A Click event carries only an element number. dispatchEvents looks it up in this map,
        // and Enter and Space reach the focused button the same way.
        Application::instance()->native().buttons[element()] = &button;
    }

    // Runs before the base destroys the element, so no event can find a button that is gone. The
    // Application must still be alive here, since instance() is null after its destructor.
    ~WebButton() override { Application::instance()->native().buttons.erase(element()); }

    void setFocus() override
    {
        // m_control is the PushButton given to the constructor, which makes the static_cast valid.
        // For a button that takes no focus the call does nothing and the focus stays where it was.
        if (static_cast<PushButton&>(m_control).takesFocus())
            WebElement::setFocus();
    }
};

// A fixed colour passes through unchanged. DarkShadow becomes the grey 105, 105, 105, and
// WindowText leaves the switch for the black at the end.
Colour colourOf(const TextColour& colour)
{
    if (const auto* fixed = std::get_if<Colour>(&colour))
        return *fixed;
    switch (std::get<SystemColour>(colour)) {
    case SystemColour::DarkShadow:
        return {105, 105, 105};
    case SystemColour::WindowText:
        break;
    }
    return {0, 0, 0};
}

class WebLabel final : public WebElement<> {
public:
    explicit WebLabel(Label& label)
        : WebElement(label, dom::Kind::Label, label.text(), label.font())
        , m_label(label)
    {
        dom::setTextColour(element(), colourOf(label.colour()));
    }

    Size preferredSize() const override { return dom::measureText(m_label.font(), m_label.text()); }

private:
    Label& m_label;
};

class WebGraphic final : public NativeControl {
public:
    explicit WebGraphic(GraphicControl& graphic)
        : m_graphic(graphic)
    {
        showChange();
    }

    ~WebGraphic() override
    {
        // The place last shown has to be painted over, or the picture would stay on the parent's
        // canvas after its control is gone.
        if (WebSurface* surface = surfaceOf(&m_graphic))
            surface->invalidate(m_shown);
    }

    // The place it leaves and the place it takes are painted at the next processing.
    void boundsChanged() override { showChange(); }
    void visibilityChanged() override { showChange(); }

    // A sprite's frame step: painted before returning.
    void repaintNow() override
    {
        showChange();
        if (WebSurface* surface = surfaceOf(&m_graphic))
            surface->paint();
    }

private:
    // Invalidates the old place, then the new one. A sprite going from left 10 to left 14 marks
    // both rectangles, so no trail is left at 10. When hidden, the new place is an empty Rect and
    // only the old one needs painting. Without a surface it returns before touching m_shown, so
    // the remembered place stays as it was.
    void showChange()
    {
        WebSurface* surface = surfaceOf(&m_graphic);
        if (!surface)
            return;
        surface->invalidate(m_shown);
        m_shown = m_graphic.visible() ? m_graphic.bounds() : Rect{};
        surface->invalidate(m_shown);
    }

    GraphicControl& m_graphic;
    // The rectangle the surface was last told the picture covers; empty before the first
    // showChange and while hidden.
    Rect m_shown;
};

} // namespace

std::unique_ptr<NativeControl> backend::createPanel(Panel& panel)
{
    return std::make_unique<WebPanel>(panel);
}

std::unique_ptr<NativeControl> backend::createPushButton(PushButton& button)
{
    return std::make_unique<WebButton>(button);
}

std::unique_ptr<NativeControl> backend::createLabel(Label& label)
{
    return std::make_unique<WebLabel>(label);
}

std::unique_ptr<NativeControl> backend::createGraphic(GraphicControl& graphic)
{
    return std::make_unique<WebGraphic>(graphic);
}
