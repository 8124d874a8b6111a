// The opposite-directions scene: the worked run, a reset that leaves a run going, resets handled
// at each of the six pauses (where the moving arrow ends up), and a second demonstration whose
// whole reveal runs nested inside the first one's pause.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"

namespace {

using Visibility = std::array<bool, 4>;

// S1, S2, S, formula.
std::array<bool, 4> annotations(const TmainForm& form)
{
    return {form.Img_2s1->visible(), form.Img_2s2->visible(), form.Img_2s->visible(),
            form.Img_f2->visible()};
}

} // namespace

class TestOppositeDirections : public QObject {
    Q_OBJECT
private slots:
    void workedRun();
    void startOnlyAtHome_data();
    void startOnlyAtHome();
    void resetWhileMovingKeepsTheRunGoing();
    void resetWhenRevealed();
    void resetDuringReveal_data();
    void resetDuringReveal();
    void twoDemonstrationsAtOnce();
};

void TestOppositeDirections::workedRun()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.SpeedButton1->click();
    QVERIFY(form.Timer4->enabled());
    QVERIFY(form.Rx_robot->animate());
    for (int k = 1; k <= 135; ++k)
        FormFixture::tick(form.Timer4);
    QCOMPARE(form.Img_plat->left(), 695);
    QVERIFY(form.Timer4->enabled());

    // Reaching exactly 700 ends the motion.
    FormFixture::tick(form.Timer4);
    QCOMPARE(form.Img_plat->left(), 700);
    QCOMPARE(form.Rx_robot->left(), 828);
    QCOMPARE(form.Img_plat->top(), 268);
    QCOMPARE(form.Rx_robot->top(), 205);
    QVERIFY(!form.Timer4->enabled());
    QVERIFY(!form.Rx_robot->animate());
    QCOMPARE(f.pauses, 6);
    QCOMPARE(annotations(form), (std::array<bool, 4>{true, true, true, true}));
    QCOMPARE(form.Img_2s2->pos(), QPoint(486, 110));
}

void TestOppositeDirections::startOnlyAtHome_data()
{
    QTest::addColumn<int>("platformLeft");
    QTest::addColumn<bool>("starts");
    QTest::newRow("home") << 20 << true;
    QTest::newRow("moving") << 25 << false;
    QTest::newRow("revealed end") << 700 << false;
}

void TestOppositeDirections::startOnlyAtHome()
{
    QFETCH(int, platformLeft);
    QFETCH(bool, starts);
    FormFixture f;
    TmainForm& form = *f.form;
    form.Img_plat->setLeft(platformLeft);
    form.SpeedButton1->click();
    QCOMPARE(form.Timer4->enabled(), starts);
    QCOMPARE(form.Rx_robot->animate(), starts);
}

void TestOppositeDirections::resetWhileMovingKeepsTheRunGoing()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.SpeedButton1->click();
    for (int k = 0; k < 50; ++k)
        FormFixture::tick(form.Timer4);
    form.SpeedButton2->click();
    QCOMPARE(form.Img_plat->left(), 20);
    QCOMPARE(form.Rx_robot->left(), 420);
    QVERIFY(form.Timer4->enabled());
    QVERIFY(form.Rx_robot->animate());
    // A start before the next tick changes nothing; the run ends 136 ticks after the reset.
    const int left = form.Timer4->remainingTimeMs();
    form.SpeedButton1->click();
    QVERIFY(form.Timer4->remainingTimeMs() <= left);
    QCOMPARE(FormFixture::runUntilStopped(form.Timer4), 136);
    QCOMPARE(form.Img_plat->left(), 700);
}

void TestOppositeDirections::resetWhenRevealed()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.SpeedButton1->click();
    FormFixture::runUntilStopped(form.Timer4);
    form.SpeedButton2->click();
    QCOMPARE(form.Img_plat->left(), 20);
    QCOMPARE(form.Rx_robot->left(), 420);
    QCOMPARE(annotations(form), (std::array<bool, 4>{false, false, false, false}));
    QCOMPARE(form.Img_2s2->pos(), QPoint(839, 95));
    QVERIFY(!form.Timer4->enabled());
    QVERIFY(!form.Rx_robot->animate());
    form.SpeedButton1->click();
    QVERIFY(form.Timer4->enabled());
}

void TestOppositeDirections::resetDuringReveal_data()
{
    QTest::addColumn<int>("handledAtPause"); // 7: clicked during the last pause
    QTest::addColumn<Visibility>("visibleAfter");
    QTest::addColumn<QPoint>("movingArrowAfter");
    QTest::newRow("pause 1") << 1 << Visibility{true, true, true, true} << QPoint(486, 110);
    QTest::newRow("pause 2") << 2 << Visibility{false, true, true, true} << QPoint(486, 110);
    QTest::newRow("pause 3") << 3 << Visibility{false, false, true, true} << QPoint(486, 110);
    QTest::newRow("pause 4") << 4 << Visibility{false, false, true, true} << QPoint(486, 95);
    QTest::newRow("pause 5") << 5 << Visibility{false, false, true, true} << QPoint(839, 95);
    QTest::newRow("pause 6") << 6 << Visibility{false, false, false, true} << QPoint(839, 95);
    QTest::newRow("after the reveal") << 7 << Visibility{false, false, false, false} << QPoint(839, 95);
}

void TestOppositeDirections::resetDuringReveal()
{
    QFETCH(int, handledAtPause);
    QFETCH(Visibility, visibleAfter);
    QFETCH(QPoint, movingArrowAfter);

    FormFixture f;
    TmainForm& form = *f.form;
    f.duringPause = [&](int pause) {
        if (pause == handledAtPause - 1)
            clickLater(form.SpeedButton2);
    };
    form.SpeedButton1->click();
    for (int k = 0; k < 135; ++k)
        FormFixture::tick(form.Timer4);
    if (handledAtPause == 1)
        clickLater(form.SpeedButton2);
    FormFixture::tick(form.Timer4);
    Application::instance()->processMessages();

    QCOMPARE(annotations(form), visibleAfter);
    QCOMPARE(form.Img_2s2->pos(), movingArrowAfter);
    QCOMPARE(form.Img_plat->left(), 20);
    QCOMPARE(form.Rx_robot->left(), 420);

    // A later reveal shows the arrow from wherever it was left and ends in its final place.
    f.duringPause = nullptr;
    form.SpeedButton1->click();
    QCOMPARE(FormFixture::runUntilStopped(form.Timer4), 136);
    QCOMPARE(annotations(form), (std::array<bool, 4>{true, true, true, true}));
    QCOMPARE(form.Img_2s2->pos(), QPoint(486, 110));
    form.SpeedButton2->click();
    QCOMPARE(form.Img_2s2->pos(), QPoint(839, 95));
}

void TestOppositeDirections::twoDemonstrationsAtOnce()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.Btn_v_odnom->click();
    form.SB_pusk1->click();
    form.SpeedButton1->click();
    for (int k = 0; k < 240; ++k)
        FormFixture::tick(form.Timer1);
    for (int k = 0; k < 135; ++k)
        FormFixture::tick(form.Timer4);

    // This scene's last tick comes in during the other scene's first pause, so its whole
    // six-step reveal runs nested at the second step boundary of the first.
    int outerPauseOfNested = 0;
    std::array<bool, 4> oneDirectionWhenNestedEnded{};
    f.duringPause = [&](int pause) {
        if (pause == 1)
            QMetaObject::invokeMethod(&form, [&] {
                outerPauseOfNested = f.pauses;
                FormFixture::tick(form.Timer4);
                oneDirectionWhenNestedEnded = {form.Img_v1s1->visible(), form.Img_v1s2->visible(),
                                               form.Img_v1s->visible(), form.Img_form1->visible()};
            }, Qt::QueuedConnection);
    };
    FormFixture::tick(form.Timer1);

    QCOMPARE(outerPauseOfNested, 1);
    QCOMPARE(oneDirectionWhenNestedEnded, (std::array<bool, 4>{true, false, false, false}));
    QCOMPARE(f.pauses, 10);
    QCOMPARE(form.Img_kor->left(), 753);
    QCOMPARE(form.Img_plat->left(), 700);
    QCOMPARE(annotations(form), (std::array<bool, 4>{true, true, true, true}));
    QVERIFY(form.Img_v1s1->visible() && form.Img_v1s2->visible() && form.Img_v1s->visible()
            && form.Img_form1->visible());
    QVERIFY(!form.Timer1->enabled() && !form.Timer4->enabled());
    QVERIFY(form.Timer3->enabled());
    QCOMPARE(form.GB0->width(), 1578);
    QCOMPARE(form.GB1->width(), 0);
}

VEDARIS_FORM_TEST_MAIN(TestOppositeDirections)
#include "tst_opposite_directions.moc"
