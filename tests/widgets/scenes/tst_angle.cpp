// The angle scene: the worked run of three moves per tick, start only at home, a reset that
// leaves the run going, resets handled at each pause, and the walker over the revealed arrows.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"

namespace {

using Visibility = std::array<bool, 4>;

std::array<bool, 4> annotations(const TmainForm& form)
{
    return {form.Img_3s1->visible(), form.Img_3s2->visible(), form.Img_s3->visible(),
            form.Img_3f->visible()};
}

} // namespace

class TestAngle : public QObject {
    Q_OBJECT
private slots:
    void workedRun();
    void startOnlyAtHome_data();
    void startOnlyAtHome();
    void resetWhileMovingKeepsTheRunGoing();
    void resetDuringReveal_data();
    void resetDuringReveal();
    void walkerStaysOverTheArrows();
};

void TestAngle::workedRun()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.SpeedButton6->click();
    QVERIFY(form.Timer6->enabled());
    QVERIFY(form.Rx_plot->animate());
    for (int k = 1; k <= 128; ++k) {
        FormFixture::tick(form.Timer6);
        QVERIFY(form.Img_plot->left() != 720);
    }
    QCOMPARE(form.Img_plot->left(), 718);
    QVERIFY(form.Timer6->enabled());

    FormFixture::tick(form.Timer6);
    QCOMPARE(form.Img_plot->left(), 722);
    QCOMPARE(form.Img_plot->top(), 100);
    QCOMPARE(form.Rx_plot->pos(), QPoint(714, 184));
    QVERIFY(!form.Timer6->enabled());
    QVERIFY(!form.Rx_plot->animate());
    QCOMPARE(f.pauses, 4);
    QCOMPARE(annotations(form), (std::array<bool, 4>{true, true, true, true}));
}

void TestAngle::startOnlyAtHome_data()
{
    QTest::addColumn<int>("raftLeft");
    QTest::addColumn<bool>("starts");
    QTest::newRow("home") << 206 << true;
    QTest::newRow("moving") << 210 << false;
    QTest::newRow("revealed end") << 722 << false;
}

void TestAngle::startOnlyAtHome()
{
    QFETCH(int, raftLeft);
    QFETCH(bool, starts);
    FormFixture f;
    TmainForm& form = *f.form;
    form.Img_plot->setLeft(raftLeft);
    form.SpeedButton6->click();
    QCOMPARE(form.Timer6->enabled(), starts);
    QCOMPARE(form.Rx_plot->animate(), starts);
}

void TestAngle::resetWhileMovingKeepsTheRunGoing()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.SpeedButton6->click();
    for (int k = 0; k < 70; ++k)
        FormFixture::tick(form.Timer6);
    form.SpeedButton5->click();
    QCOMPARE(form.Img_plot->pos(), QPoint(206, 100));
    QCOMPARE(form.Rx_plot->pos(), QPoint(198, 55));
    QVERIFY(form.Timer6->enabled());
    QVERIFY(form.Rx_plot->animate());
    QCOMPARE(FormFixture::runUntilStopped(form.Timer6), 129);

    // Reset in the revealed state: ready again.
    form.SpeedButton5->click();
    QCOMPARE(annotations(form), (std::array<bool, 4>{false, false, false, false}));
    QVERIFY(!form.Timer6->enabled());
    form.SpeedButton6->click();
    QVERIFY(form.Timer6->enabled());
}

void TestAngle::resetDuringReveal_data()
{
    QTest::addColumn<int>("handledAtPause"); // 5: clicked during the last pause
    QTest::addColumn<Visibility>("visibleAfter");
    QTest::newRow("pause 1") << 1 << Visibility{true, true, true, true};
    QTest::newRow("pause 2") << 2 << Visibility{false, true, true, true};
    QTest::newRow("pause 3") << 3 << Visibility{false, false, true, true};
    QTest::newRow("pause 4") << 4 << Visibility{false, false, false, true};
    QTest::newRow("after the reveal") << 5 << Visibility{false, false, false, false};
}

void TestAngle::resetDuringReveal()
{
    QFETCH(int, handledAtPause);
    QFETCH(Visibility, visibleAfter);
    FormFixture f;
    TmainForm& form = *f.form;
    f.duringPause = [&](int pause) {
        if (pause == handledAtPause - 1)
            clickLater(form.SpeedButton5);
    };
    form.SpeedButton6->click();
    for (int k = 0; k < 128; ++k)
        FormFixture::tick(form.Timer6);
    if (handledAtPause == 1)
        clickLater(form.SpeedButton5);
    FormFixture::tick(form.Timer6);
    Application::instance()->processMessages();

    QCOMPARE(annotations(form), visibleAfter);
    QCOMPARE(form.Img_plot->left(), 206);
    QCOMPARE(form.Rx_plot->pos(), QPoint(198, 55));
    QVERIFY(!form.Timer6->enabled());
}

void TestAngle::walkerStaysOverTheArrows()
{
    FormFixture f;
    TmainForm& form = *f.form;
    // Last in its panel's paint order: the walker covers whatever is revealed under it.
    QCOMPARE(form.GB2->children().last(), form.Rx_plot);
    if (form.Rx_plot->frameCount() == 0 || form.Img_s3->picture().isNull())
        QSKIP("the angle scene's pictures are not embedded");

    form.Btn_exp->click();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SpeedButton6->click();
    FormFixture::runUntilStopped(form.Timer6);
    // Put the walker on the slanted arrow and grab the spot with and without each of the two:
    // wherever both are opaque, what shows must be the walker.
    form.Rx_plot->move(form.Img_s3->pos() + QPoint(240, 55));
    const QRect spot = form.Rx_plot->geometry();
    auto grab = [&](bool arrow, bool walker) {
        form.Img_s3->setVisible(arrow);
        form.Rx_plot->setVisible(walker);
        return form.GB2->grab(spot).toImage();
    };
    const QImage both = grab(true, true);
    const QImage walkerOnly = grab(false, true);
    const QImage arrowOnly = grab(true, false);
    const QImage neither = grab(false, false);
    form.Rx_plot->setVisible(true);

    int overlapping = 0;
    for (int y = 0; y < spot.height(); ++y)
        for (int x = 0; x < spot.width(); ++x) {
            const bool arrowHere = arrowOnly.pixel(x, y) != neither.pixel(x, y);
            const bool walkerHere = walkerOnly.pixel(x, y) != neither.pixel(x, y);
            if (!arrowHere || !walkerHere)
                continue;
            ++overlapping;
            QCOMPARE(both.pixel(x, y), walkerOnly.pixel(x, y));
        }
    QVERIFY2(overlapping > 0, "the arrow must pass under the walker for this check");
}

VEDARIS_FORM_TEST_MAIN(TestAngle)
#include "tst_angle.moc"
