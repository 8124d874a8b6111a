// The sprite: frame 0 at creation, the frames it shows (each composed alone, frame 0 after the
// last free of the last frame's remains), the Animate switch with real timers (the frame kept
// when off, not reset when on, the period not restarted by on-while-on, the first step within
// one duration, the period of the frame on screen) and a blocked thread, after which the due
// step comes once and the next one a full duration later. Timing bounds below a duration are
// tight, bounds above it generous, so that a slow machine does not fail the test.
#include "Application.h"
#include "Form.h"
#include "GifFixture.h"
#include "QtPictureImages.h"
#include "QtNative.h"
#include "Sprite.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <memory>

namespace {

// Three frames in the bird's manner: each one disposed to background, the last one kept.
FrameSequence threeFrames(int delay0 = 10, int delay1 = 10, int delay2 = 10)
{
    FixtureFrame first = solidFrame(QRect(5, 0, 5, 10), 2);
    first.disposal = 2;
    first.delay = delay0;
    FixtureFrame second = solidFrame(QRect(0, 5, 5, 5), 1);
    second.disposal = 2;
    second.delay = delay1;
    FixtureFrame third = solidFrame(QRect(0, 0, 5, 5), 3);
    third.disposal = 1;
    third.delay = delay2;
    const QByteArray bytes = encodeGif({QSize(10, 10), fixturePalette(), {first, second, third}, "fixture", 0});
    return decodeFrames(bytes).value();
}

// A window to put sprites on, not shown unless a test shows it.
std::unique_ptr<Form> window(Size size = {10, 10})
{
    return std::make_unique<Form>("window", FormStyle{"", Font{"Arial", 11}, size});
}

// Waits, processing events, until the sprite leaves `frame`; the time it took in ms, or -1.
qint64 waitForStep(const Sprite& sprite, int frame, int timeoutMs = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (sprite.frameIndex() == frame) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return clock.elapsed();
}

// Counts the paint events of the widget that shows a control.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const Control& control) { qtWidget(control)->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

constexpr int kEarly = 3;      // timers may fire this much before their time
constexpr int kLate = 300;     // and this much after it on a busy machine

} // namespace

class TestSprite : public QObject {
    Q_OBJECT

private slots:
    void frameZeroAtCreation_data();
    void frameZeroAtCreation();
    void framesShown();
    void stepRepaintsAtOnce();
    void stepDoesNothing_data();
    void stepDoesNothing();
    void firstStepWithinOneDuration();
    void periodIsTheFrameOnScreen();
    void offKeepsTheFrameAndOnGoesOn();
    void onWhileOnKeepsThePeriod();
    void blockedThreadStepsOnce();
};

void TestSprite::frameZeroAtCreation_data()
{
    QTest::addColumn<bool>("animate");
    QTest::newRow("still") << false;
    QTest::newRow("animating") << true;
}

void TestSprite::frameZeroAtCreation()
{
    QFETCH(bool, animate);
    const std::unique_ptr<Form> panel = window();
    Sprite sprite(panel.get(), "walker", threeFrames(), 4, 6, {.animate = animate});
    QCOMPARE(sprite.name(), Text("walker"));
    QCOMPARE(sprite.frameIndex(), 0);
    QCOMPARE(sprite.frameCount(), 3);
    QCOMPARE(sprite.animate(), animate);
    QCOMPARE(qtWidget(sprite)->geometry(), QRect(4, 6, 10, 10));
    sprite.setLeft(-3);
    sprite.setTop(1);
    QCOMPARE(qtWidget(sprite)->geometry(), QRect(-3, 1, 10, 10));
    QCOMPARE(sprite.frameIndex(), 0);
    QCOMPARE(sprite.animate(), animate);
}

void TestSprite::framesShown()
{
    const std::unique_ptr<Form> panel = window();
    QWidget* widget = qtWidget(*panel);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    Sprite sprite(panel.get(), "bird", threeFrames(), 0, 0, {.animate = false});

    const QColor blue(fixturePalette()[2]), green(fixturePalette()[1]), white(fixturePalette()[3]);
    const QColor black(Qt::black);
    // Per frame: the pixel in each quarter (top left, top right, bottom left, bottom right).
    const QList<QList<QColor>> shown{
        {black, blue, black, blue},
        {black, black, green, black},
        {white, black, black, black},
        {black, blue, black, blue},     // frame 0 again: no trace of the kept last frame
        {black, black, green, black},
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(sprite.frameIndex(), int(i % 3));
        const QImage grab = widget->grab().toImage();
        const QList<QColor> quarters{grab.pixelColor(2, 2), grab.pixelColor(7, 2), grab.pixelColor(2, 7), grab.pixelColor(7, 7)};
        QCOMPARE(quarters, shown[i]);
        sprite.setAnimate(true);
        sprite.step();
        sprite.setAnimate(false);
    }
}

void TestSprite::stepRepaintsAtOnce()
{
    const std::unique_ptr<Form> shown = window({40, 40});
    Sprite sprite(shown.get(), "car", threeFrames(100, 100, 100), 5, 5, {.animate = false});
    const PaintCounter counter(sprite);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(qtWidget(*shown)));
    QTRY_VERIFY(counter.paints > 0);
    sprite.setAnimate(true);
    const int before = counter.paints;
    sprite.step();
    QCOMPARE(sprite.frameIndex(), 1);
    QCOMPARE(counter.paints, before + 1);
}

void TestSprite::stepDoesNothing_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("singleFrame");
    QTest::newRow("hidden sprite") << true << false;
    QTest::newRow("single frame") << false << true;
}

void TestSprite::stepDoesNothing()
{
    QFETCH(bool, hidden);
    QFETCH(bool, singleFrame);
    FrameSequence animation = threeFrames(5, 5, 5);
    if (singleFrame) {
        animation.frames.resize(1);
        animation.durationsMs.resize(1);
    }
    const std::unique_ptr<Form> panel = window();
    Sprite sprite(panel.get(), "sprite", animation, 0, 0, {.animate = true});
    sprite.setVisible(!hidden);
    QTest::qWait(200);
    sprite.step();
    QCOMPARE(sprite.frameIndex(), 0);
    if (hidden) {
        // Shown again, it goes on.
        sprite.setVisible(true);
        QVERIFY(waitForStep(sprite, 0) >= 0);
    }
}

void TestSprite::firstStepWithinOneDuration()
{
    const std::unique_ptr<Form> panel = window();
    Sprite sprite(panel.get(), "walker", threeFrames(25, 25, 25), 0, 0, {.animate = false});
    QTest::qWait(300);
    QCOMPARE(sprite.frameIndex(), 0);
    sprite.setAnimate(true);
    const qint64 first = waitForStep(sprite, 0);
    QCOMPARE(sprite.frameIndex(), 1);
    QVERIFY2(first >= 250 - kEarly && first <= 250 + kLate, qPrintable(QString::number(first)));
}

void TestSprite::periodIsTheFrameOnScreen()
{
    const std::unique_ptr<Form> panel = window();
    Sprite sprite(panel.get(), "sprite", threeFrames(10, 40, 20), 0, 0, {.animate = true});
    const QList<int> durations{100, 400, 200, 100};
    for (qsizetype i = 0; i < durations.size(); ++i) {
        const int frame = sprite.frameIndex();
        const qint64 elapsed = waitForStep(sprite, frame);
        QCOMPARE(sprite.frameIndex(), (frame + 1) % 3);
        QVERIFY2(elapsed >= durations[i] - kEarly && elapsed <= durations[i] + kLate,
                 qPrintable(QStringLiteral("frame %1 lasted %2 ms").arg(frame).arg(elapsed)));
    }
}

void TestSprite::offKeepsTheFrameAndOnGoesOn()
{
    const std::unique_ptr<Form> panel = window();
    Sprite sprite(panel.get(), "walker", threeFrames(), 0, 0, {.animate = true});
    QVERIFY(waitForStep(sprite, 0) >= 0);
    QVERIFY(waitForStep(sprite, 1) >= 0);
    sprite.setAnimate(false);
    QCOMPARE(sprite.frameIndex(), 2);
    const QImage kept = toQImage(sprite.bitmap()).copy();
    QTest::qWait(350);
    QCOMPARE(sprite.frameIndex(), 2);
    QCOMPARE(toQImage(sprite.bitmap()), kept);

    // A step that had fallen due when animation was switched off is dropped.
    sprite.setAnimate(true);
    QThread::msleep(150);
    sprite.setAnimate(false);
    QTest::qWait(150);
    QCOMPARE(sprite.frameIndex(), 2);

    sprite.setAnimate(true);
    QCOMPARE(sprite.frameIndex(), 2);
    const qint64 next = waitForStep(sprite, 2);
    QCOMPARE(sprite.frameIndex(), 0);
    QVERIFY2(next >= 100 - kEarly && next <= 100 + kLate, qPrintable(QString::number(next)));
}

void TestSprite::onWhileOnKeepsThePeriod()
{
    const std::unique_ptr<Form> panel = window();
    Sprite sprite(panel.get(), "walker", threeFrames(100, 100, 100), 0, 0, {.animate = false});
    QElapsedTimer clock;
    sprite.setAnimate(true);
    clock.start();
    QTest::qWait(500);
    QCOMPARE(sprite.frameIndex(), 0);
    sprite.setAnimate(true);
    QVERIFY(waitForStep(sprite, 0) >= 0);
    // Restarting the period would have put the step at 1500 ms.
    QVERIFY2(clock.elapsed() >= 1000 - kEarly && clock.elapsed() < 1450, qPrintable(QString::number(clock.elapsed())));
}

void TestSprite::blockedThreadStepsOnce()
{
    const std::unique_ptr<Form> panel = window();
    Sprite sprite(panel.get(), "bird", threeFrames(10, 10, 10), 0, 0, {.animate = true});
    QVERIFY(waitForStep(sprite, 0) >= 0);
    QCOMPARE(sprite.frameIndex(), 1);

    // Five periods pass while the thread is blocked, as in a pause of the staged reveal.
    QThread::msleep(550);
    QCOMPARE(sprite.frameIndex(), 1);
    QElapsedTimer clock;
    clock.start();
    while (sprite.frameIndex() == 1 && clock.elapsed() < 1000)
        QCoreApplication::processEvents();
    QCOMPARE(sprite.frameIndex(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(sprite.frameIndex(), 2);
    clock.restart();
    const qint64 next = waitForStep(sprite, 2);
    QCOMPARE(sprite.frameIndex(), 0);
    QVERIFY2(next >= 100 - kEarly, qPrintable(QStringLiteral("the next step came after %1 ms").arg(next)));
}

// On the program's own application object, as the window runs.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    TestSprite test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sprite.moc"
