// The one-direction scene: the worked run, start and reset in every state, resets handled at
// each pause of the reveal, a run going on in a hidden panel, and the walker's frame kept.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"

namespace {

using Visibility = std::array<bool, 4>;

std::array<bool, 4> annotations(const TmainForm& form)
{
    return {form.Img_v1s1->visible(), form.Img_v1s2->visible(), form.Img_v1s->visible(),
            form.Img_form1->visible()};
}

void expectHome(const TmainForm& form)
{
    QCOMPARE(form.Img_kor->left(), 30);
    QCOMPARE(form.RxGIF1->left(), 54);
    QCOMPARE(form.Img_kor->top(), 267);
    QCOMPARE(form.RxGIF1->top(), 218);
}

} // namespace

class TestOneDirection : public QObject {
    Q_OBJECT
private slots:
    void workedRun();
    void startOnlyAtHome_data();
    void startOnlyAtHome();
    void secondStartChangesNothing();
    void resetInEachState_data();
    void resetInEachState();
    void resetDuringReveal_data();
    void resetDuringReveal();
    void runGoesOnInHiddenPanel();
    void walkerKeepsItsFrame();
};

void TestOneDirection::workedRun()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.SB_pusk1->click();
    QVERIFY(form.Timer1->enabled());
    QVERIFY(form.RxGIF1->animate());

    for (int k = 1; k <= 240; ++k)
        QVERIFY(FormFixture::tick(form.Timer1));
    // Exactly 750 is not beyond the end: the motion goes on.
    QCOMPARE(form.Img_kor->left(), 750);
    QCOMPARE(form.RxGIF1->left(), 54 + 4 * 240);
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(f.pauses, 0);

    QVERIFY(FormFixture::tick(form.Timer1));
    QCOMPARE(form.Img_kor->left(), 753);
    QCOMPARE(form.RxGIF1->left(), 1018);
    QCOMPARE(form.Img_kor->top(), 267);
    QCOMPARE(form.RxGIF1->top(), 218);
    QVERIFY(!form.Timer1->enabled());
    QVERIFY(!form.RxGIF1->animate());
    QCOMPARE(f.pauses, 4);
    QCOMPARE(annotations(form), (std::array<bool, 4>{true, true, true, true}));
}

void TestOneDirection::startOnlyAtHome_data()
{
    QTest::addColumn<int>("boatLeft");
    QTest::addColumn<bool>("starts");
    QTest::newRow("home") << 30 << true;
    QTest::newRow("one past home") << 31 << false;
    QTest::newRow("one short of home") << 29 << false;
    QTest::newRow("revealed end") << 753 << false;
}

void TestOneDirection::startOnlyAtHome()
{
    QFETCH(int, boatLeft);
    QFETCH(bool, starts);
    FormFixture f;
    TmainForm& form = *f.form;
    form.Img_kor->setLeft(boatLeft);
    form.SB_pusk1->click();
    QCOMPARE(form.Timer1->enabled(), starts);
    QCOMPARE(form.RxGIF1->animate(), starts);
}

void TestOneDirection::secondStartChangesNothing()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.SB_pusk1->click();
    const int before = form.Timer1->remainingTimeMs();
    QTest::qSleep(12);
    form.SB_pusk1->click();
    // The period was not restarted: less time is left than at the first start.
    QVERIFY2(form.Timer1->remainingTimeMs() < before,
             qPrintable(QStringLiteral("%1 ms left, %2 before").arg(form.Timer1->remainingTimeMs()).arg(before)));
    QVERIFY(form.RxGIF1->animate());
    QCOMPARE(form.Img_kor->left(), 30);
}

void TestOneDirection::resetInEachState_data()
{
    QTest::addColumn<int>("ticks");
    QTest::newRow("ready") << 0;
    QTest::newRow("moving, first tick pending") << -1;
    QTest::newRow("moving") << 100;
    QTest::newRow("revealed") << 241;
}

void TestOneDirection::resetInEachState()
{
    QFETCH(int, ticks);
    FormFixture f;
    TmainForm& form = *f.form;
    if (ticks != 0)
        form.SB_pusk1->click();
    for (int k = 0; k < ticks; ++k)
        FormFixture::tick(form.Timer1);

    form.SB_sbros1->click();
    expectHome(form);
    QVERIFY(!form.Timer1->enabled());
    QVERIFY(!form.RxGIF1->animate());
    QCOMPARE(annotations(form), (std::array<bool, 4>{false, false, false, false}));

    // Ready again: a start begins a new run.
    form.SB_pusk1->click();
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(FormFixture::runUntilStopped(form.Timer1), 241);
}

void TestOneDirection::resetDuringReveal_data()
{
    QTest::addColumn<int>("handledAtPause"); // 5: clicked during the last pause
    QTest::addColumn<bool>("startToo");
    QTest::addColumn<Visibility>("visibleAfter");
    for (bool startToo : {false, true}) {
        const char* suffix = startToo ? ", then start" : "";
        QTest::addRow("pause 1%s", suffix) << 1 << startToo << Visibility{true, true, true, true};
        QTest::addRow("pause 2%s", suffix) << 2 << startToo << Visibility{false, true, true, true};
        QTest::addRow("pause 3%s", suffix) << 3 << startToo << Visibility{false, false, true, true};
        QTest::addRow("pause 4%s", suffix) << 4 << startToo << Visibility{false, false, false, true};
        QTest::addRow("after the reveal%s", suffix) << 5 << startToo << Visibility{false, false, false, false};
    }
}

void TestOneDirection::resetDuringReveal()
{
    QFETCH(int, handledAtPause);
    QFETCH(bool, startToo);
    QFETCH(Visibility, visibleAfter);

    // Pauses long enough for the restarted timer's real 20 ms ticks to come in between steps.
    FormFixture f(std::chrono::milliseconds(startToo ? 45 : 0));
    TmainForm& form = *f.form;
    auto userClicks = [&] {
        clickLater(form.SB_sbros1);
        if (startToo)
            clickLater(form.SB_pusk1);
    };
    f.duringPause = [&](int pause) {
        if (pause == handledAtPause - 1)
            userClicks();
    };
    form.SB_pusk1->click();
    for (int k = 0; k < 240; ++k)
        FormFixture::tick(form.Timer1);
    if (handledAtPause == 1)
        userClicks(); // waiting when the crossing tick starts its reveal
    FormFixture::tick(form.Timer1);
    Application::instance()->processMessages();

    QCOMPARE(annotations(form), visibleAfter);
    if (!startToo) {
        expectHome(form);
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(!form.RxGIF1->animate());
        return;
    }
    // The new run started inside the reveal; its first ticks came in the remaining pauses.
    QVERIFY(form.Timer1->enabled());
    QVERIFY(form.RxGIF1->animate());
    if (handledAtPause <= 3)
        QVERIFY2(form.Img_kor->left() > 30, qPrintable(QString::number(form.Img_kor->left())));
    form.Timer1->setEnabled(false);
    QCOMPARE((form.Img_kor->left() - 30) * 4, (form.RxGIF1->left() - 54) * 3);
}

void TestOneDirection::runGoesOnInHiddenPanel()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.Btn_v_odnom->click();
    form.SB_pusk1->click();
    for (int k = 0; k < 100; ++k)
        FormFixture::tick(form.Timer1);
    form.Btn_exp->click();
    QCOMPARE(form.GB0->width(), 0);
    QCOMPARE(FormFixture::runUntilStopped(form.Timer1), 141);
    QCOMPARE(f.pauses, 4);
    form.Btn_v_odnom->click();
    QCOMPARE(form.Img_kor->left(), 753);
    QCOMPARE(form.RxGIF1->left(), 1018);
    QCOMPARE(annotations(form), (std::array<bool, 4>{true, true, true, true}));
}

void TestOneDirection::walkerKeepsItsFrame()
{
    FormFixture f;
    TmainForm& form = *f.form;
    if (form.RxGIF1->frameCount() != 5)
        QSKIP("the walker's picture is not embedded");
    QCOMPARE(form.RxGIF1->frameIndex(), 0);
    form.SB_pusk1->click();
    QVERIFY(QTest::qWaitFor([&] { return form.RxGIF1->frameIndex() == 3; }, 3000));
    // Stopped by a reset: the frame stays.
    form.SB_sbros1->click();
    QTest::qWait(400);
    QCOMPARE(form.RxGIF1->frameIndex(), 3);
    // The next start goes on from there, within one frame duration, never back to 0.
    form.SB_pusk1->click();
    QVERIFY(QTest::qWaitFor([&] { return form.RxGIF1->frameIndex() != 3; }, 1000));
    QCOMPARE(form.RxGIF1->frameIndex(), 4);
    // Stopped by the end of a run: the frame stays too.
    form.Timer1->setEnabled(false);
    form.Img_kor->setLeft(750);
    form.Timer1->setEnabled(true);
    const int frameAtStop = form.RxGIF1->frameIndex();
    FormFixture::tick(form.Timer1);
    QVERIFY(!form.RxGIF1->animate());
    QTest::qWait(400);
    QCOMPARE(form.RxGIF1->frameIndex(), frameAtStop);
}

VEDARIS_FORM_TEST_MAIN(TestOneDirection)
#include "tst_one_direction.moc"
