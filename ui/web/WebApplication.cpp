// The application object in the browser: the event loop, pending-event processing, the
// blocking pause and the deferred close; see WebApplication.h.
#include "WebApplication.h"

#include "Buttons.h"
#include "Form.h"
#include "NativeControl.h"
#include "WebDom.h"
#include "WebForm.h"
#include "WebSurface.h"

#include <cstdio>

namespace {

Application* s_application = nullptr;

constexpr char Enter = 13;
constexpr char Space = 32;

} // namespace

Application::Application(int&, char**)
    : m_native(std::make_unique<Native>())
{
    s_application = this;
}

Application::~Application()
{
    s_application = nullptr;
}

Application* Application::instance()
{
    return s_application;
}

void Application::Native::dispatchEvents(bool stopOnClose)
{
    dom::Event event;
    while (dom::takeEvent(event)) {
        WebForm* form = forms.empty() ? nullptr : forms.front();
        switch (event.type) {
        case dom::EventType::Click:
            if (auto button = buttons.find(event.element); button != buttons.end())
                button->second->click();
            break;
        case dom::EventType::Character:
            if (form) {
                char key = char(event.value);
                form->form().keyPress(key);
                // What key preview left goes to the focused control: a push button is pressed
                // by Enter and Space.
                if (key == Enter || key == Space) {
                    auto button = buttons.find(dom::focused());
                    if (button != buttons.end() && button->second->takesFocus())
                        button->second->click();
                }
            }
            break;
        case dom::EventType::Tab:
            if (form)
                form->moveFocus(event.value != 0);
            break;
        case dom::EventType::Close:
            if (form)
                form->form().closeQuery();
            break;
        case dom::EventType::Activate:
            if (form)
                form->form().activated();
            break;
        case dom::EventType::Restart:
        case dom::EventType::None:
            break;
        }
        if (stopOnClose && Application::instance()->closeRequested())
            return;
    }
}

void Application::Native::paint()
{
    for (WebSurface* surface : surfaces)
        surface->paint();
}

void Application::processMessages()
{
    m_native->dispatchEvents(false);
    m_native->timers.dispatchDue();
    // What the ticks changed is painted before returning, and the browser shows it.
    m_native->dispatchEvents(false);
    m_native->paint();
    dom::waitForEvent(0);
}

void Application::blockingPause(std::chrono::milliseconds duration)
{
    dom::sleep(int(duration.count()));
}

void Application::requestClose()
{
    // The loop ends only at its own level, once the outermost handler has returned to it.
    m_closeRequested = true;
}

void Application::run()
{
    while (!m_closeRequested) {
        m_native->dispatchEvents(true);
        if (m_closeRequested)
            break;
        m_native->timers.dispatchDue();
        if (m_closeRequested)
            break;
        m_native->paint();
        dom::waitForEvent(m_native->timers.msUntilNextTick());
    }
    // What the last handler changed (a reveal's final step, run to its end after Escape) is
    // shown before the window goes.
    m_native->paint();
}

void backend::warn(const Text& message)
{
    std::fprintf(stderr, "vedaris: %s\n", message.c_str());
}
