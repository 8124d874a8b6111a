// Where two arrows of a scene meet, head to head or head to tail, their halos keep apart: no
// halo pixel of one stands on or beside a halo pixel of the other in the revealed scene, so that
// the heads do not run together into one light blot (a bow tie, a knot). The one pair that may
// touch is the angle scene's S1 and S, which start at the same corner of the triangle.
#include "AnnotationPlacements.h"
#include "QtPictureImages.h"
#include "RevealedScene.h"

#include <QSet>
#include <QTest>

#include <optional>
#include <string_view>
#include <vector>

Q_DECLARE_METATYPE(const AnnotationPlacement*)

namespace {

bool mayTouch(std::string_view a, std::string_view b)
{
    return (a == "Img_3s1" && b == "Img_s3") || (a == "Img_s3" && b == "Img_3s1");
}

// The halo of an arrow at its place: its pixels of the colour it is read on, in panel pixels.
QSet<QPoint> haloInPanel(const AnnotationPlacement& placement)
{
    QSet<QPoint> halo;
    const std::optional<StillPicture> picture = loadStillPicture(QString::fromLatin1(placement.picture));
    if (!picture)
        return halo;
    const QImage image = picture->drawn(true).convertToFormat(QImage::Format_ARGB32);
    const QRgb surround = surroundOf(image, placement.ink);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == surround)
                halo.insert(QPoint(x, y) + placement.place);
    return halo;
}

} // namespace

class TestHalosApart : public QObject {
    Q_OBJECT
private slots:
    void pairs_data();
    void pairs();
};

void TestHalosApart::pairs_data()
{
    QTest::addColumn<const AnnotationPlacement*>("first");
    QTest::addColumn<const AnnotationPlacement*>("second");
    std::vector<const AnnotationPlacement*> arrows;
    for (const AnnotationPlacement& placement : annotationPlacements())
        if (placement.isArrow() && inRevealedScene(placement))
            arrows.push_back(&placement);
    for (size_t i = 0; i < arrows.size(); ++i)
        for (size_t j = i + 1; j < arrows.size(); ++j)
            if (std::string_view(arrows[i]->scene) == arrows[j]->scene && !mayTouch(arrows[i]->picture, arrows[j]->picture))
                QTest::addRow("%s and %s", arrows[i]->picture, arrows[j]->picture) << arrows[i] << arrows[j];
}

void TestHalosApart::pairs()
{
    QFETCH(const AnnotationPlacement*, first);
    QFETCH(const AnnotationPlacement*, second);
    const QSet<QPoint> a = haloInPanel(*first);
    const QSet<QPoint> b = haloInPanel(*second);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    for (const QPoint& p : a)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                QVERIFY2(!b.contains(p + QPoint(dx, dy)),
                         qPrintable(QStringLiteral("the halos meet at (%1, %2) in the panel").arg(p.x()).arg(p.y())));
}

QTEST_MAIN(TestHalosApart)
#include "tst_halosapart.moc"
