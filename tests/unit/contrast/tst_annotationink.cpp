// How much ink each arrow picture carries: the pixels within 60 of the arrow's ink colour,
// summed over the three channels. A label drawn lighter or smaller than before loses ink, and
// from the back of the room its subscript and vector sign are the first to vanish, so each arrow
// is held to the weight it had when its labels were last judged legible at projector size.
#include "AnnotationPlacements.h"
#include "QtPictureImages.h"

#include <QTest>

#include <cstdlib>
#include <string_view>

namespace {

constexpr int kInkTolerance = 60;

const AnnotationPlacement* placementOf(std::string_view picture)
{
    for (const AnnotationPlacement& placement : annotationPlacements())
        if (picture == placement.picture)
            return &placement;
    return nullptr;
}

bool isInk(QRgb pixel, QRgb ink)
{
    if (qAlpha(pixel) < 128)
        return false;
    return std::abs(qRed(pixel) - qRed(ink)) + std::abs(qGreen(pixel) - qGreen(ink))
               + std::abs(qBlue(pixel) - qBlue(ink))
        <= kInkTolerance;
}

} // namespace

class TestAnnotationInk : public QObject {
    Q_OBJECT
private slots:
    void counting();
    void floors_data();
    void floors();
};

// The count itself on a small picture: full ink, near shades within the tolerance, a shade just
// past it, the halo and transparent pixels.
void TestAnnotationInk::counting()
{
    const QRgb ink = qRgb(34, 90, 106);
    QVERIFY(isInk(ink, ink));
    QVERIFY(isInk(qRgb(54, 110, 126), ink));   // 60 off in all
    QVERIFY(!isInk(qRgb(55, 110, 126), ink));  // 61 off
    QVERIFY(!isInk(qRgb(255, 255, 255), ink));
    QVERIFY(!isInk(qRgba(34, 90, 106, 0), ink));
}

void TestAnnotationInk::floors_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("floor");
    const struct {
        const char* picture;
        int floor;
    } rows[] = {
        {"Img_v1s1", 1629}, {"Img_v1s2", 800}, {"Img_v1s", 2213},
        {"Img_2s1", 1605},  {"Img_2s2", 689},  {"Img_2s", 1127},
        {"Img_3s1", 1201},  {"Img_3s2", 461},  {"Img_s3", 1194},
    };
    for (const auto& row : rows)
        QTest::newRow(row.picture) << QString::fromLatin1(row.picture) << row.floor;
}

void TestAnnotationInk::floors()
{
    QFETCH(QString, picture);
    QFETCH(int, floor);
    const AnnotationPlacement* placement = placementOf(picture.toStdString());
    QVERIFY2(placement, "the arrow has no place in its scene");
    QString error;
    const std::optional<StillPicture> still = loadStillPicture(picture, &error);
    QVERIFY2(still, qPrintable(error));
    const QImage image = still->drawn(true).convertToFormat(QImage::Format_ARGB32);
    int inkPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inkPixels += isInk(image.pixel(x, y), placement->ink) ? 1 : 0;
    QVERIFY2(inkPixels >= floor, qPrintable(QStringLiteral("%1 ink pixels, at least %2 wanted").arg(inkPixels).arg(floor)));
    qInfo("%s: %d ink pixels (floor %d)", qPrintable(picture), inkPixels, floor);
}

QTEST_MAIN(TestAnnotationInk)
#include "tst_annotationink.moc"
