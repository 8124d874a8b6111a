// The form's element; see WebForm.h.
#include "WebForm.h"

#include "Application.h"
#include "Buttons.h"
#include "Form.h"
#include "WebApplication.h"

#include <algorithm>

namespace {

// The page's stage is laid out for this screen, the one the program asks for at start.
constexpr Size PageScreen{1600, 900};

// The button and all its ancestors must be visible, and those with a parent must also be wider
// than 0, so a button in a panel collapsed to no width is skipped. The form itself is exempt from
// the width test.
bool isTabStop(const Control* control)
{
    const auto* button = dynamic_cast<const PushButton*>(control);
    if (!button || !button->takesFocus())
        return false;
    for (const Control* shown = control; shown; shown = shown->parent()) {
        if (!shown->visible() || (shown->parent() && shown->width() <= 0))
            return false;
    }
    return true;
}

} // namespace

WebForm::WebForm(Form& form)
    : WebElement(form, dom::Kind::Form, form.style().caption, form.style().font)
    , m_form(form)
    , m_surface(form, element())
{
    // Joins the list at its end; dispatchEvents sends keys, Tab and close to the first entry.
    Application::instance()->native().forms.push_back(this);
}

WebForm::~WebForm()
{
    std::erase(Application::instance()->native().forms, this);
}

void WebForm::boundsChanged()
{
    WebElement::boundsChanged();
    m_surface.invalidateAll();
}

void WebForm::repaintNow()
{
    m_surface.invalidateAll();
    m_surface.paint();
}

void WebForm::setOuterSize(Size outer, Size)
{
    // Only remembered for frameRect; the element's size follows the control's bounds instead.
    m_outer = outer;
}

Rect WebForm::frameRect() const
{
    return {m_firstPlace.x, m_firstPlace.y, m_outer.width, m_outer.height};
}

Size WebForm::primaryScreenSize() const
{
    return PageScreen;
}

void WebForm::moveFocus(bool backwards)
{
    const int count = int(m_tabOrder.size());
    if (count == 0)
        return;
    const int focus = dom::focused();
    // Used when the focus is on nothing in the order: the first step then gives 0 forwards or
    // count - 1 backwards.
    int current = backwards ? count : -1;
    for (int i = 0; i < count; ++i) {
        if (elementOf(m_tabOrder[std::size_t(i)]) == focus) {
            current = i;
            break;
        }
    }
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, so count is added before the
        // second one. With count 4, going back from 0 gives -1, then 3. The last step returns to
        // the starting button, so a sole tab stop keeps the focus.
        const int index = ((backwards ? current - step : current + step) % count + count) % count;
        Control* candidate = m_tabOrder[std::size_t(index)];
        if (isTabStop(candidate)) {
            candidate->setFocus();
            return;
        }
    }
}

std::unique_ptr<NativeForm> backend::createForm(Form& form)
{
    return std::make_unique<WebForm>(form);
}
