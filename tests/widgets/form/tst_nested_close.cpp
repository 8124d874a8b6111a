// A close asked for inside a nested handler ends the event loop only after the outermost
// handler has returned; until then the window stays visible and nested events are still
// dispatched.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "QtNative.h"

#include <QTimer>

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
    QWidget* window = qtWidget(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    bool outerReturned = false;
    bool visibleAfterClose = false;
    bool laterEventDispatched = false;
    int eventsAfterOuter = 0;

    // The outer handler processes events twice, as a staged reveal does at its pauses; the
    // close is asked for by an event dispatched inside the first processing.
    QTimer::singleShot(0, window, [&] {
        QMetaObject::invokeMethod(window, [&] {
            if (how == QLatin1String("escape"))
                QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
            else if (how == QLatin1String("closebox"))
                window->close();
            else
                form.Btn_close->click();
        }, Qt::QueuedConnection);
        Application::instance()->processMessages();
        visibleAfterClose = window->isVisible() && Application::instance()->closeRequested();
        QMetaObject::invokeMethod(window, [&] { laterEventDispatched = true; },
                                  Qt::QueuedConnection);
        Application::instance()->processMessages();
        outerReturned = true;
    });
    // Had the loop gone on after the outer handler, this would run.
    QTimer::singleShot(200, window, [&] { ++eventsAfterOuter; });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);

    const int result = QCoreApplication::exec();

    QCOMPARE(result, 0);
    QVERIFY(visibleAfterClose);
    QVERIFY(laterEventDispatched);
    QVERIFY(outerReturned);
    QCOMPARE(eventsAfterOuter, 0);
}

VEDARIS_FORM_TEST_MAIN(TestNestedClose)
#include "tst_nested_close.moc"
