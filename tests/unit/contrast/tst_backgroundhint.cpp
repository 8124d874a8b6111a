// No background gives an answer away before its reveal: the water, sky or sea right where an
// arrow's ink will stand (within 8 px of it) is no brighter than the same background 16 to 28 px
// further out, by more than 1.12:1 in mean brightness. A light band painted into a background
// along the arrows shows their triangle before "старт" and for the whole run; legibility has to
// come from the halo each arrow picture brings with it instead.
//
// The river is held to it: its water is one plain surface under the whole triangle, so any
// difference along the arrows is painted there for them. Over the sea and the autumn landscape
// an arrow passes clouds and tree crowns that belong to the scene, and the two bands differ by
// what they happen to cover.
#include "AnnotationPlacements.h"
#include "QtPictureImages.h"

#include <QTest>

#include <deque>
#include <optional>
#include <vector>

namespace {

constexpr int NearReach = 8;
constexpr int FarFrom = 16;
constexpr int FarTo = 28;
constexpr double MostBrighter = 1.12;

// The ink of an arrow: opaque pixels within 60 of its ink colour, summed over the channels.
bool isInk(QRgb pixel, QRgb ink)
{
    return qAlpha(pixel) == 255
        && std::abs(qRed(pixel) - qRed(ink)) + std::abs(qGreen(pixel) - qGreen(ink)) + std::abs(qBlue(pixel) - qBlue(ink))
        <= 60;
}

// Chebyshev distance of every background pixel from the nearest ink pixel, up to limit (beyond
// it: -1), by a breadth-first walk from all ink pixels at once.
std::vector<int> distanceFromInk(QSize size, const std::vector<QPoint>& ink, int limit)
{
    std::vector<int> distance(size_t(size.width() * size.height()), -1);
    std::deque<QPoint> queue;
    for (const QPoint& p : ink) {
        if (p.x() < 0 || p.y() < 0 || p.x() >= size.width() || p.y() >= size.height())
            continue;
        distance[size_t(p.y() * size.width() + p.x())] = 0;
        queue.push_back(p);
    }
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        const int d = distance[size_t(p.y() * size.width() + p.x())];
        if (d == limit)
            continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                if (q.x() < 0 || q.y() < 0 || q.x() >= size.width() || q.y() >= size.height())
                    continue;
                int& seen = distance[size_t(q.y() * size.width() + q.x())];
                if (seen < 0) {
                    seen = d + 1;
                    queue.push_back(q);
                }
            }
    }
    return distance;
}

struct Bands {
    double nearMean = 0;
    double farMean = 0;
};

// Mean brightness (luma, 0 to 255) of the background within NearReach of the ink and between
// FarFrom and FarTo from it.
Bands brightnessBands(const QImage& background, const std::vector<QPoint>& ink)
{
    const std::vector<int> distance = distanceFromInk(background.size(), ink, FarTo);
    double nearSum = 0, farSum = 0;
    int nearCount = 0, farCount = 0;
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x) {
            const int d = distance[size_t(y * background.width() + x)];
            const double luma = qGray(background.pixel(x, y));
            if (d >= 1 && d <= NearReach) {
                nearSum += luma;
                ++nearCount;
            } else if (d >= FarFrom && d <= FarTo) {
                farSum += luma;
                ++farCount;
            }
        }
    return {nearCount ? nearSum / nearCount : 0, farCount ? farSum / farCount : 0};
}

std::vector<QPoint> inkInBackground(const QImage& annotation, QRgb ink, QPoint offset)
{
    std::vector<QPoint> points;
    for (int y = 0; y < annotation.height(); ++y)
        for (int x = 0; x < annotation.width(); ++x)
            if (isInk(annotation.pixel(x, y), ink))
                points.push_back(QPoint(x, y) + offset);
    return points;
}

QImage gradientWithBand(bool band)
{
    // A background that darkens to the right, as a river or a sky may, with or without a light
    // band along row 20: the gradient alone is no hint, the band is one.
    QImage image(120, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int v = 220 - x;
            if (band && std::abs(y - 20) <= 6)
                v = std::min(255, v + 60);
            image.setPixel(x, y, qRgb(v / 2, v, 255));
        }
    return image;
}

} // namespace

class TestBackgroundHint : public QObject {
    Q_OBJECT
private slots:
    void measure_data();
    void measure();
    void builtInArrows_data();
    void builtInArrows();
};

void TestBackgroundHint::measure_data()
{
    QTest::addColumn<bool>("band");
    QTest::addColumn<bool>("hint");
    QTest::newRow("an even gradient") << false << false;
    QTest::newRow("a light band along the ink") << true << true;
}

// The measurement itself, on a small background with a line of ink along row 20.
void TestBackgroundHint::measure()
{
    QFETCH(bool, band);
    QFETCH(bool, hint);
    std::vector<QPoint> ink;
    for (int x = 30; x < 90; ++x)
        ink.push_back({x, 20});
    const Bands bands = brightnessBands(gradientWithBand(band), ink);
    QVERIFY(bands.farMean > 0);
    const double ratio = bands.nearMean / bands.farMean;
    QCOMPARE(ratio > MostBrighter, hint);
}

void TestBackgroundHint::builtInArrows_data()
{
    QTest::addColumn<const AnnotationPlacement*>("placement");
    for (const AnnotationPlacement& placement : annotationPlacements())
        if (placement.isArrow() && qstrcmp(placement.background, "Image14") == 0)
            QTest::addRow("%s at (%d, %d) over %s", placement.picture, placement.place.x(), placement.place.y(),
                          placement.background)
                << &placement;
}

void TestBackgroundHint::builtInArrows()
{
    QFETCH(const AnnotationPlacement*, placement);
    QString error;
    const std::optional<StillPicture> background = loadStillPicture(QString::fromLatin1(placement->background), &error);
    QVERIFY2(background, qPrintable(error));
    const std::optional<StillPicture> arrow = loadStillPicture(QString::fromLatin1(placement->picture), &error);
    QVERIFY2(arrow, qPrintable(error));

    const std::vector<QPoint> ink =
        inkInBackground(arrow->drawn(true), placement->ink, placement->place - kBackgroundPlace);
    QVERIFY(!ink.empty());
    const Bands bands = brightnessBands(background->drawn(false), ink);
    QVERIFY(bands.farMean > 0);
    const double ratio = bands.nearMean / bands.farMean;
    QVERIFY2(ratio <= MostBrighter, qPrintable(QStringLiteral("the background is %1:1 brighter along the ink (%2 against %3)")
                                                   .arg(ratio, 0, 'f', 2)
                                                   .arg(bands.nearMean, 0, 'f', 1)
                                                   .arg(bands.farMean, 0, 'f', 1)));
}

QTEST_MAIN(TestBackgroundHint)
#include "tst_backgroundhint.moc"
