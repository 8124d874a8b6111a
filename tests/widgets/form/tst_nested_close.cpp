// A close asked for inside a nested handler ends the event loop only after the outermost
// handler has returned; until then the window stays visible and nested events are still
// dispatched. The close comes each way the user can ask for it: Escape, the close box, the exit
// button on the stand.
#include "ContractDriver.h"
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"

class TestNestedClose : public QObject {
    Q_OBJECT
private slots:
    void closeWaitsForOutermostHandler_data();
    void closeWaitsForOutermostHandler();
};

void TestNestedClose::closeWaitsForOutermostHandler_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "closebox";
    QTest::newRow("exit button on the stand") << "exit";
}

void TestNestedClose::closeWaitsForOutermostHandler()
{
    QFETCH(QString, how);
    FormFixture f;
    TmainForm& form = *f.form;
    QVERIFY(contract::showActive(form));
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
            if (how == QLatin1String("escape"))
                contract::typeCharacter(form, '\x1b');
            else if (how == QLatin1String("closebox"))
                form.closeQuery();
            else
                form.Btn_close->click();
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

    QVERIFY(!watchdogFired);
    QVERIFY(visibleAfterClose);
    QVERIFY(laterEventDispatched);
    QVERIFY(outerReturned);
    QCOMPARE(eventsAfterOuter, 0);
}

VEDARIS_FORM_TEST_MAIN(TestNestedClose)
#include "tst_nested_close.moc"
