// The program's entry in a browser: the window is created and the event loop runs until the
// window is closed (Escape, «выход», the page's close), as on the desktop. The page then shows
// one line and «запустить снова», which starts the program afresh: a new window, a new stand.
#include "Application.h"
#include "PageDisplayMode.h"
#include "TmainForm.h"
#include "WebDom.h"

#include <memory>

namespace {

void waitForRestart()
{
    dom::showEnd();
    for (;;) {
        dom::Event event;
        while (dom::takeEvent(event)) {
            if (event.type == dom::EventType::Restart) {
                dom::hideEnd();
                return;
            }
        }
        dom::waitForEvent(-1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    PageDisplayMode display;
    for (;;) {
        auto form = std::make_unique<TmainForm>(FormEnvironment{&display});
        mainForm = form.get();
        mainForm->show();
        app.run();
        mainForm->hide();
        form.reset();
        mainForm = nullptr;
        waitForRestart();
    }
}
