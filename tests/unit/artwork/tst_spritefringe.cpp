// The light fringe of the walkers and the stand's car, read from the decoded frames: in every
// frame most of the figure's outline (its opaque pixels beside transparent ones) is light, so
// that the figure keeps its silhouette over warm woods, orange logs, water, sky and the city's
// green; none of it lies on the rows where the figure stands in front of its carrier (a boat, a
// wagon, a raft, the road), and none lines a narrow gap of the figure's own shape, where it would
// make the figure look like a sticker. And the car, bouncing, rides on its dark underside: over
// its wheels the body never lifts off them by more than the arches' clearance.
#include "QtPictureImages.h"

#include <QTest>

#include <cmath>
#include <optional>

namespace {

constexpr double kLeastLightShare = 0.6;
// A fringe is near white; the car's light-blue motion marks beside the road are not one.
constexpr double kLight = 0.8;
constexpr int kNarrowGap = 3; // px of transparency between two parts of the figure on a row

double luminance(QRgb colour)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

bool opaqueAt(const QImage& frame, int x, int y)
{
    return frame.rect().contains(x, y) && qAlpha(frame.pixel(x, y)) == 255;
}

bool lightAt(const QImage& frame, int x, int y)
{
    return opaqueAt(frame, x, y) && luminance(frame.pixel(x, y)) >= kLight;
}

bool onOutline(const QImage& frame, int x, int y)
{
    if (!opaqueAt(frame, x, y))
        return false;
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        const QPoint n = QPoint(x, y) + d;
        if (frame.rect().contains(n) && !opaqueAt(frame, n.x(), n.y()))
            return true;
    }
    return false;
}

// Whether, going along the row from (x, y) in direction step, a dark part of the figure comes
// after no more than kNarrowGap transparent pixels and at least one (the fringe on either side
// of the gap may come between).
bool darkPartAcrossGap(const QImage& frame, int x, int y, int step)
{
    int transparent = 0;
    for (int nx = x + step; frame.rect().contains(nx, y); nx += step) {
        if (!opaqueAt(frame, nx, y)) {
            if (++transparent > kNarrowGap)
                return false;
        } else if (!lightAt(frame, nx, y)) {
            return transparent > 0;
        }
    }
    return false;
}

} // namespace

class TestSpriteFringe : public QObject {
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void carRidesOnItsUnderside();
};

void TestSpriteFringe::figures_data()
{
    QTest::addColumn<QString>("sprite");
    QTest::addColumn<int>("carrierRow"); // the first row in front of the carrier

    // RxGIF1's soles stand 8 px below the boat's deck edge; Rx_robot (its mirror, pixel for pixel)
    // on the wagon's deck, whose top edge is its bottom row; Rx_plot's boots on the raft's logs
    // from row 60.
    QTest::newRow("RxGIF1 on the boat") << QStringLiteral("RxGIF1") << 55;
    QTest::newRow("Rx_robot on the wagon") << QStringLiteral("Rx_robot") << 63;
    QTest::newRow("Rx_plot on the raft") << QStringLiteral("Rx_plot") << 60;
    // The car's wheels stand on the road on the bottom rows.
    QTest::newRow("Rx_a on the road") << QStringLiteral("Rx_a") << 34;
}

void TestSpriteFringe::figures()
{
    QFETCH(QString, sprite);
    QFETCH(int, carrierRow);
    QString error;
    const std::optional<Animation> animation = loadAnimation(sprite, &error);
    QVERIFY2(animation, qPrintable(error));
    for (size_t i = 0; i < animation->composed.size(); ++i) {
        const QImage frame = animation->composed[i].convertToFormat(QImage::Format_ARGB32);
        int outline = 0, light = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                if (!onOutline(frame, x, y))
                    continue;
                ++outline;
                if (!lightAt(frame, x, y))
                    continue;
                ++light;
                QVERIFY2(y < carrierRow, qPrintable(QStringLiteral("frame %1: light outline at (%2, %3), in front of the carrier")
                                                        .arg(i)
                                                        .arg(x)
                                                        .arg(y)));
                QVERIFY2(!(darkPartAcrossGap(frame, x, y, -1) && darkPartAcrossGap(frame, x, y, 1)),
                         qPrintable(QStringLiteral("frame %1: light outline at (%2, %3) fills a gap of the figure")
                                        .arg(i)
                                        .arg(x)
                                        .arg(y)));
            }
        QVERIFY(outline > 0);
        const double share = double(light) / outline;
        QVERIFY2(share >= kLeastLightShare,
                 qPrintable(QStringLiteral("frame %1: %2 % of the outline light").arg(i).arg(qRound(share * 100))));
    }
}

void TestSpriteFringe::carRidesOnItsUnderside()
{
    constexpr int kHubs[] = {18, 57};
    constexpr int kOverWheel = 5;    // columns either side of a hub
    constexpr int kClearance = 2;    // transparent rows an arch may leave over its tyre
    const std::optional<Animation> car = loadAnimation(QStringLiteral("Rx_a"));
    QVERIFY(car);
    for (size_t i = 0; i < car->composed.size(); ++i) {
        const QImage frame = car->composed[i].convertToFormat(QImage::Format_ARGB32);
        for (const int hub : kHubs)
            for (int x = hub - kOverWheel; x <= hub + kOverWheel; ++x) {
                int y = 0;
                while (y < frame.height() && !opaqueAt(frame, x, y))
                    ++y;
                int run = 0;
                for (; y < frame.height(); ++y) {
                    run = opaqueAt(frame, x, y) ? 0 : run + 1;
                    QVERIFY2(run <= kClearance, qPrintable(QStringLiteral("frame %1: the body stands %2 px off the wheel at x %3")
                                                               .arg(i)
                                                               .arg(run)
                                                               .arg(x)));
                }
            }
    }
}

QTEST_GUILESS_MAIN(TestSpriteFringe)
#include "tst_spritefringe.moc"
