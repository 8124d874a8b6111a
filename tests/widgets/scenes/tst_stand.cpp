// The interactive stand: the bird's and the car's endless loops, the loop going on unseen,
// Timer3 re-enabled without restarting its period, and the stand's sprites animating from
// creation at their frame durations, with no step made up after a blocked thread.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "Sprite.h"

class TestStand : public QObject {
    Q_OBJECT
private slots:
    void birdLoop();
    void carLoop();
    void loopGoesOnWhileAnotherPanelIsShown();
    void exitButtonDoesNotRestartThePeriod();
    void spritesAnimateFromCreation();
    void stepDueDuringAPauseIsMadeOnce();
};

void TestStand::birdLoop()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QCOMPARE(form.Rx_pt->left(), 1120);
    QCOMPARE(form.Rx_pt->top(), 80);
    std::vector<int> crossingEnds;
    for (int k = 1; k <= 3 * 1119; ++k) {
        FormFixture::tick(form.Timer3);
        const int left = form.Rx_pt->left();
        QVERIFY2(left >= 2 && left <= 1120, qPrintable(QString::number(left)));
        if (left == 1120)
            crossingEnds.push_back(k);
        if (k == 1118)
            QCOMPARE(left, 2);
    }
    QCOMPARE(crossingEnds, (std::vector<int>{1119, 2238, 3357}));
    QCOMPARE(form.Rx_pt->top(), 80);
}

void TestStand::carLoop()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QCOMPARE(form.Rx_a->left(), -4);
    std::vector<int> jumps;
    for (int k = 1; k <= 566 + 3 * 579; ++k) {
        FormFixture::tick(form.Timer3);
        const int left = form.Rx_a->left();
        QVERIFY2(left % 2 == 0 && left >= -30 && left <= 1126, qPrintable(QString::number(left)));
        if (left == -30)
            jumps.push_back(k);
    }
    QCOMPARE(jumps, (std::vector<int>{566, 566 + 579, 566 + 2 * 579, 566 + 3 * 579}));
    QCOMPARE(form.Rx_a->top(), 328);
}

void TestStand::loopGoesOnWhileAnotherPanelIsShown()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.Btn_protiv->click();
    QCOMPARE(form.GB3->width(), 0);
    for (int k = 0; k < 300; ++k)
        FormFixture::tick(form.Timer3);
    form.Btn_close->click();
    QCOMPARE(form.Rx_pt->left(), 1120 - 300);
    QCOMPARE(form.Rx_a->left(), -4 + 600);
}

void TestStand::exitButtonDoesNotRestartThePeriod()
{
    // Switching to a scene and back every few milliseconds enables Timer3 again each time. Were
    // its 10 ms period restarted, it would never tick; it must go on ticking at its own pace.
    FormFixture f;
    TmainForm& form = *f.form;
    const int birdBefore = form.Rx_pt->left();
    const std::chrono::milliseconds start = backendClock();
    while (backendClock() - start < std::chrono::milliseconds(400)) {
        form.Btn_v_odnom->click();
        form.Btn_close->click();
        Application::blockingPause(std::chrono::milliseconds(3));
    }
    QVERIFY(form.Timer3->enabled());
    const int ticks = birdBefore - form.Rx_pt->left();
    QVERIFY2(ticks >= 10, qPrintable(QStringLiteral("%1 ticks in 400 ms").arg(ticks)));
}

void TestStand::spritesAnimateFromCreation()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QCOMPARE(form.Rx_a->frameCount(), 6);
    QCOMPARE(form.Rx_pt->frameCount(), 10);
    QCOMPARE(form.Rx_a->frameIndex(), 0);
    QCOMPARE(form.Rx_pt->frameIndex(), 0);
    QVERIFY(form.Rx_a->animate() && form.Rx_pt->animate());
    for (Sprite* still : {form.RxGIF1, form.Rx_robot, form.Rx_plot}) {
        QVERIFY(!still->animate());
        QCOMPARE(still->frameIndex(), 0);
    }

    const std::chrono::milliseconds start = backendClock();
    QVERIFY(waitFor([&] { return form.Rx_a->frameIndex() == 1; }, std::chrono::milliseconds(2000)));
    const qint64 firstStep = (backendClock() - start).count();
    QVERIFY(waitFor([&] { return form.Rx_a->frameIndex() == 5; }, std::chrono::milliseconds(3000)));
    const qint64 fifthStep = (backendClock() - start).count();
    // 100 ms a frame: never faster, whatever the machine.
    QVERIFY2(firstStep >= 90, qPrintable(QString::number(firstStep)));
    QVERIFY2(fifthStep >= 490, qPrintable(QString::number(fifthStep)));
    QVERIFY(waitFor([&] { return form.Rx_a->frameIndex() == 0; }, std::chrono::milliseconds(2000)));
}

void TestStand::stepDueDuringAPauseIsMadeOnce()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QCOMPARE(form.Rx_pt->frameCount(), 10);
    QVERIFY(waitFor([&] { return form.Rx_pt->frameIndex() == 2; }, std::chrono::milliseconds(2000)));
    // Several frame durations pass with the thread blocked, as in a reveal's pause.
    Application::blockingPause(std::chrono::milliseconds(450));
    Application::instance()->processMessages();
    QCOMPARE(form.Rx_pt->frameIndex(), 3);
    // The next step comes a full duration later, not at once.
    const std::chrono::milliseconds blockedUntil = backendClock();
    QVERIFY(waitFor([&] { return form.Rx_pt->frameIndex() == 4; }, std::chrono::milliseconds(2000)));
    const qint64 nextStep = (backendClock() - blockedUntil).count();
    QVERIFY2(nextStep >= 80, qPrintable(QString::number(nextStep)));
}

VEDARIS_FORM_TEST_MAIN(TestStand)
#include "tst_stand.moc"
