// A close asked for inside a nested handler ends the event loop only after the outermost
// handler has returned; until then the window stays visible and nested events are still
// dispatched. The close comes each way the user can ask for it: Escape, the close box, the exit
// button on the stand.
#include "ContractDriver.h"
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"

namespace {

struct CloseRow {
    const char* name;
    enum class How { Escape, CloseBox, ExitButton } how;
};

const std::vector<CloseRow> closeRows{
    {"Escape", CloseRow::How::Escape},
    {"close box", CloseRow::How::CloseBox},
    {"exit button on the stand", CloseRow::How::ExitButton},
};

void closeWaitsForOutermostHandler(const CloseRow& row)
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK(contract::showActive(form));
    Application& app = *Application::instance();

    bool outerReturned = false;
    bool visibleAfterClose = false;
    bool laterEventDispatched = false;
    int eventsAfterOuter = 0;
    bool watchdogFired = false;

    // The outer handler processes events twice, as a staged reveal does at its pauses; the
    // close is asked for by an event dispatched inside the first processing.
    Timer outer(nullptr, "outer", 0, Timer::Repeat::Once);
    outer.onTimer = [&] {
        runLater([&] {
            switch (row.how) {
            case CloseRow::How::Escape: contract::typeCharacter(form, '\x1b'); break;
            case CloseRow::How::CloseBox: form.closeQuery(); break;
            case CloseRow::How::ExitButton: form.Btn_close->click(); break;
            }
        });
        app.processMessages();
        visibleAfterClose = form.visible() && app.closeRequested();
        runLater([&] { laterEventDispatched = true; });
        app.processMessages();
        outerReturned = true;
    };
    // Had the loop gone on after the outer handler, this would run.
    Timer after(nullptr, "after", 200, Timer::Repeat::Once);
    after.onTimer = [&] { ++eventsAfterOuter; };
    Timer watchdog(nullptr, "watchdog", 5000, Timer::Repeat::Once);
    watchdog.onTimer = [&] {
        watchdogFired = true;
        app.requestClose();
    };
    outer.setEnabled(true);
    after.setEnabled(true);
    watchdog.setEnabled(true);

    app.run();

    CHECK(!watchdogFired);
    CHECK(visibleAfterClose);
    CHECK(laterEventDispatched);
    CHECK(outerReturned);
    CHECK_EQUAL(eventsAfterOuter, 0);
}

} // namespace

int main(int argc, char** argv)
{
    return WindowTests("tst_nested_close")
        .rows("closeWaitsForOutermostHandler", closeRows, closeWaitsForOutermostHandler)
        .run(argc, argv);
}
