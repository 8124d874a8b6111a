// The built-in annotations as the class sees them: every arrow and formula composed at each of
// its places over its scene's background, as the panels draw them. The ink of each (an arrow's
// line, head and label; a formula's letters) stands at least 4.5:1 from what surrounds it at the
// worst tenth; each arrow has a halo of its own; every label and formula has smoothed edges,
// more than two shades of ink where the ink meets its surroundings.
#include "AnnotationPlacements.h"
#include "Contrast.h"
#include "QtPictureImages.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

Q_DECLARE_METATYPE(const AnnotationPlacement*)

class TestAnnotationContrast : public QObject {
    Q_OBJECT
private slots:
    void annotations_data();
    void annotations();
};

void TestAnnotationContrast::annotations_data()
{
    QTest::addColumn<const AnnotationPlacement*>("placement");
    for (const AnnotationPlacement& placement : annotationPlacements())
        QTest::addRow("%s at (%d, %d)", placement.picture, placement.place.x(), placement.place.y()) << &placement;
}

void TestAnnotationContrast::annotations()
{
    QFETCH(const AnnotationPlacement*, placement);
    QString error;
    const std::optional<StillPicture> background = loadStillPicture(QString::fromLatin1(placement->background), &error);
    QVERIFY2(background, qPrintable(error));
    const std::optional<StillPicture> annotation = loadStillPicture(QString::fromLatin1(placement->picture), &error);
    QVERIFY2(annotation, qPrintable(error));

    const QImage& annotationImage = annotation->drawn(true);
    const QImage composed = composeOnPanel(kScenePanel, QGuiApplication::palette().color(QPalette::Base),
                                           background->drawn(false), kBackgroundPlace, annotationImage,
                                           placement->place);
    const ContrastFigures figures =
        measureContrast(composed, annotationImage, placement->place, {placement->ink, placement->labelBox});
    QVERIFY(figures.ratedPixels > 0);
    QVERIFY2(figures.p10 >= kContrastGoal,
             qPrintable(QStringLiteral("worst tenth %1:1, median %2:1").arg(figures.p10, 0, 'f', 2).arg(figures.median, 0, 'f', 2)));

    if (!placement->isArrow()) {
        QVERIFY2(figures.edgeShades > 2, qPrintable(QStringLiteral("%1 ink shades at the formula's edges")
                                                        .arg(figures.edgeShades)));
        return;
    }
    QVERIFY2(figures.hasHalo, "the arrow has no halo of its own");
    QVERIFY2(figures.labelEdgeShades > 2,
             qPrintable(QStringLiteral("%1 ink shades at the label's edges").arg(figures.labelEdgeShades)));
}

QTEST_MAIN(TestAnnotationContrast)
#include "tst_annotationcontrast.moc"
