// The demonstrations as a projector shows them to the back of the room: each revealed scene
// composed at 1:1 with all its annotations, scaled to 1024 px wide and washed out
// (ProjectorView.h). There every arrow and formula keeps its contrast, each label's strokes stay
// two projected pixels wide or more, and each vector sign keeps a head that stands out from its
// shaft, so that S with its arrow does not read as S with a bar.
//
// What contrast can be asked for there is bounded by the ink: washed out, full black over white
// reaches 3.95:1, the scenes' teal and olive 2.2 to 2.4:1, and a stroke that covers its
// projected pixels only in part reaches less. The letters of the labels and formulas are held at
// the worst tenth to 85 % of 3:1, or of what their ink reaches against what it is read on where
// that is less: a letter that thins into its halo after scaling falls below it. The arrows' lines
// are two pixels thick where the scene needs them, which the scaling blends with the halo by
// where they fall on the coarser grid; they are held to stay visible, at 60 % of what the ink
// reaches.
#include "AnnotationPlacements.h"
#include "Contrast.h"
#include "QtPictureImages.h"
#include "ProjectorView.h"
#include "RevealedScene.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(const AnnotationPlacement*)

class TestProjectorView : public QObject {
    Q_OBJECT
private slots:
    void washing();
    void annotations_data();
    void annotations();
};

// The wash of tools/xharness/washed-out.sh: black to mid grey, white stays white.
void TestProjectorView::washing()
{
    QCOMPARE(washedOut(qRgb(0, 0, 0)), qRgb(128, 128, 128));
    QCOMPARE(washedOut(qRgb(255, 255, 255)), qRgb(255, 255, 255));
    QCOMPARE(washedOut(qRgb(34, 90, 106)), qRgb(145, 173, 181));
    const QImage projected = asProjectorShows(QImage(1600, 500, QImage::Format_RGB32));
    QCOMPARE(projected.size(), QSize(1024, 320));
}

void TestProjectorView::annotations_data()
{
    QTest::addColumn<const AnnotationPlacement*>("placement");
    for (const AnnotationPlacement& placement : annotationPlacements())
        if (inRevealedScene(placement))
            QTest::addRow("%s in the %s scene", placement.picture, placement.scene) << &placement;
}

void TestProjectorView::annotations()
{
    QFETCH(const AnnotationPlacement*, placement);
    QString error;
    const QImage scene = revealedScene(placement->scene, &error);
    QVERIFY2(!scene.isNull(), qPrintable(error));
    const std::optional<StillPicture> annotation = loadStillPicture(QString::fromLatin1(placement->picture), &error);
    QVERIFY2(annotation, qPrintable(error));
    const QImage& picture = annotation->drawn(true);
    const QRgb surround = surroundOf(picture, placement->ink);

    const ProjectorFigures figures = measureOnProjector(asProjectorShows(scene), picture, placement->place,
                                                        placement->ink, surround, placement->labelBox);
    const double reachable = wcagRatio(washedOut(placement->ink), washedOut(surround));
    const double textGoal = kProjectorTextShare * std::min(kProjectorContrastGoal, reachable);
    QVERIFY(figures.strokeCentres > 0);
    const double text = placement->isArrow() ? figures.labelP10 : figures.inkP10;
    QVERIFY2(text >= textGoal, qPrintable(QStringLiteral("letters at %1:1 at the worst tenth washed out, goal %2:1 (the ink reaches %3:1)")
                                              .arg(text, 0, 'f', 2)
                                              .arg(textGoal, 0, 'f', 2)
                                              .arg(reachable, 0, 'f', 2)));
    QVERIFY2(figures.inkP10 >= kProjectorLineShare * reachable,
             qPrintable(QStringLiteral("the whole at %1:1 at the worst tenth washed out").arg(figures.inkP10, 0, 'f', 2)));
    if (!placement->isArrow())
        return;
    QVERIFY2(figures.strokeWidth >= kProjectorLeastStroke,
             qPrintable(QStringLiteral("the label's strokes are %1 px wide").arg(figures.strokeWidth, 0, 'f', 2)));
    QVERIFY2(figures.headThickness >= kProjectorLeastHead && figures.headThickness >= figures.shaftThickness + kProjectorHeadOverShaft,
             qPrintable(QStringLiteral("the vector sign's head is %1 px against a shaft of %2 px")
                            .arg(figures.headThickness, 0, 'f', 2)
                            .arg(figures.shaftThickness, 0, 'f', 2)));
}

QTEST_MAIN(TestProjectorView)
#include "tst_projectorview.moc"
