// Prints how long the built-in pictures take to decode at start-up (all together and one by
// one) and what one sprite frame step costs with its repaint: the stand's bird (87 x 77, ten
// frames) over the stand's 1200 x 318 background in a shown window. Where those pictures are
// not built in yet, synthetic ones of the same sizes stand in, and the output says so.
#include "Application.h"
#include "Form.h"
#include "PictureElement.h"
#include "QtPictureImages.h"
#include "QtNative.h"
#include "Sprite.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

// Times two things and prints each against a goal in milliseconds; missing a goal changes only the
// printed word. The decoding part reads the embedded bytes and times each decode call directly,
// while the frame step part builds a real window, waits for it to be exposed and then times steps
// of the sprite in it. Both collect their samples in vectors that percentile sums up. The
// synthetic pictures are built only when a built-in one has no path.
constexpr double kDecodeGoalMs = 50.0;
constexpr double kStepGoalMs = 0.3;

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

// Takes a copy, so the caller's samples keep their order. The position is rounded to the nearest
// index without interpolation: ten values at 0.5 give 4.5 + 0.5 = 5, the sixth smallest. The
// vector must hold at least one value, since size() - 1 would wrap round on an empty one.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}

// Counts the paint events a widget receives, to show that every step really repainted.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base class returns false, so the event still goes on to the widget; returning true
        // here would swallow the paint that is being counted.
        return QObject::eventFilter(watched, event);
    }
};

bool isSprite(const QString& name)
{
    // The name alone picks the decoder and the printed kind; the bytes are not looked at.
    return name.startsWith(QLatin1String("Rx"));
}

void benchmarkDecoding()
{
    const QStringList names = embeddedPictureNames();
    std::printf("Decoding the %lld built-in pictures (first decode, then median of 10)\n", qlonglong(names.size()));
    std::printf("  %-10s %-6s %11s %11s %11s\n", "picture", "kind", "size", "first ms", "median ms");
    double totalFirst = 0, totalMedian = 0;
    for (const QString& name : names) {
        const QByteArray bytes = embeddedPictureBytes(name);
        std::vector<double> runs;
        QSize size;
        for (int run = 0; run < 11; ++run) {
            QElapsedTimer clock;
            clock.start();
            if (isSprite(name)) {
                const std::optional<Animation> animation = decodeAnimation(bytes);
                // The clock is read before the size is taken, so only the decode call is timed. A
                // failed decode still adds its time, and its size is printed as -1 x -1, the
                // default QSize.
                runs.push_back(milliseconds(clock.nsecsElapsed()));
                size = animation ? animation->screen : QSize();
            } else {
                const std::optional<StillPicture> picture = decodeStillPicture(bytes);
                runs.push_back(milliseconds(clock.nsecsElapsed()));
                size = picture ? picture->image.size() : QSize();
            }
        }
        const double first = runs.front();
        // Run 0 is left out, so the median covers the ten repeats and the first decode stands on
        // its own.
        const double median = percentile({runs.begin() + 1, runs.end()}, 0.5);
        totalFirst += first;
        totalMedian += median;
        std::printf("  %-10s %-6s %5d x %-4d %11.3f %11.3f\n", qPrintable(name), isSprite(name) ? "sprite" : "still",
                    size.width(), size.height(), first, median);
    }
    std::printf("  %-30s %11.3f %11.3f   goal: under %.0f ms together -> %s\n", "total", totalFirst, totalMedian,
                kDecodeGoalMs, totalFirst < kDecodeGoalMs ? "met" : "NOT met");
}

Picture syntheticBackground()
{
    QImage image(1200, 318, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 318);
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(90, 140, 70));
    painter.fillRect(image.rect(), sky);
    // The blocks are 30 wide at steps of 37, which leaves gaps of 7. Their tops vary, for example
    // 120 + 259 % 90 = 199 at x = 37, and even the highest reaches below the bottom edge at 318.
    for (int x = 0; x < 1200; x += 37)
        painter.fillRect(x, 120 + (x * 7) % 90, 30, 200, QColor(80 + x % 120, 70, 90));
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Going through a JPEG gives a picture that comes out of the decoder like a built-in one.
    // value() throws if that decode fails.
    image.save(&buffer, "JPEG", 90);
    return decodePicture(buffer.data()).value();
}

FrameSequence syntheticBird()
{
    FrameSequence animation;
    animation.screen = {87, 77};
    for (int i = 0; i < 10; ++i) {
        QImage frame(QSize(87, 77), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it must be cleared before the shapes are
        // drawn.
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setBrush(QColor(60, 60, 60));
        painter.drawEllipse(QRect(14, 30, 55, 20));
        // The bar moves down 6 px a frame, from 4 to 58, so successive frames differ and the last
        // still fits in the 77 rows.
        painter.drawRect(QRect(20, 4 + i * 6, 40, 8));
        painter.end();
        animation.frames.push_back(toBitmap(frame));
        animation.durationsMs.push_back(100);
    }
    return animation;
}

void benchmarkFrameStep(const char* platform)
{
    Form window("bench", FormStyle{"bench", Font{"Arial", 11}, {1200, 318}});

    const bool realBackground = !embeddedPicturePath(QStringLiteral("Image8")).isEmpty();
    const bool realBird = !embeddedPicturePath(QStringLiteral("Rx_pt")).isEmpty();
    if (realBackground)
        new PictureElement(&window, "Image8", 0, 0, {.transparent = false, .visible = true});
    else
        new PictureElement(&window, "Image8", syntheticBackground(), 0, 0, {.transparent = false, .visible = true});
    Sprite* bird = realBird ? new Sprite(&window, "Rx_pt", 600, 40, {.animate = false})
                            : new Sprite(&window, "Rx_pt", syntheticBird(), 600, 40, {.animate = false});

    window.show();
    const QWidget* shown = qtWidget(window);
    QElapsedTimer waiting;
    waiting.start();
    // The window handle may be null until the native window exists, so it is tested first. After 5
    // seconds the run goes on even if the window was never exposed.
    while (!(shown->windowHandle() && shown->windowHandle()->isExposed()) && waiting.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }

    PaintCounter counter;
    // Installed only after the window has settled, so the first paints of showing it are not
    // counted.
    qtWidget(*bird)->installEventFilter(&counter);
    bird->setAnimate(true);
    constexpr int kWarmUp = 100, kSteps = 5000;
    std::vector<double> steps;
    steps.reserve(kSteps);
    for (int i = 0; i < kWarmUp + kSteps; ++i) {
        QElapsedTimer clock;
        clock.start();
        bird->step();
        const double elapsed = milliseconds(clock.nsecsElapsed());
        if (i >= kWarmUp)
            steps.push_back(elapsed);
        // Events are handled outside the timed part, once in 50 steps or 102 times in all.
        // Repaints that were merely queued would therefore show as a paint count far below the
        // 5100 steps.
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    bird->setAnimate(false);
    const int paintsInSteps = counter.paints;

    const double median = percentile(steps, 0.5);
    std::printf("\nOne frame step with its repaint, %d steps on the %s platform\n", kSteps, platform);
    std::printf("  sprite: %s (%d x %d, %d frames); background: %s (1200 x 318 JPEG)\n",
                realBird ? "built-in Rx_pt" : "synthetic stand-in for Rx_pt", bird->width(), bird->height(),
                bird->frameCount(), realBackground ? "built-in Image8" : "synthetic stand-in for Image8");
    // The fraction 1.0 selects the last sorted value, the maximum.
    std::printf("  median %.4f ms   99th percentile %.4f ms   max %.4f ms   goal: median under %.1f ms -> %s\n",
                median, percentile(steps, 0.99), percentile(steps, 1.0), kStepGoalMs,
                median < kStepGoalMs ? "met" : "NOT met");
    std::printf("  paint events received by the sprite during the %d steps: %d\n", kWarmUp + kSteps, paintsInSteps);
}

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    // Kept in a variable because the pointer from constData() is used until the end of main. The
    // platform name is known only once the application object exists.
    const QByteArray platform = QGuiApplication::platformName().toUtf8();
    std::printf("Vedaris artwork benchmark (%s platform)\n\n", platform.constData());
    benchmarkDecoding();
    benchmarkFrameStep(platform.constData());
    return 0;
}
