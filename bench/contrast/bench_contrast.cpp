// Prints how well the annotations of the three demonstrations stand out from the scene behind
// them: each arrow and formula composed at its place over its scene's background (at every
// place the reveal shows it), measured as Contrast.h describes, against the goal that the worst
// tenth of the ink reaches 4.5:1; then the same annotations in their revealed scenes as a
// projector shows them (ProjectorView.h), against the goals of that view. It never fails on the
// figures; it exits 1 only when a picture cannot be decoded.
#include "AnnotationPlacements.h"
#include "Contrast.h"
#include "ProjectorView.h"
#include "QtPictureImages.h"
#include "RevealedScene.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cstdio>

namespace {

std::optional<StillPicture> load(const char* name)
{
    QString error;
    std::optional<StillPicture> picture = loadStillPicture(QString::fromLatin1(name), &error);
    if (!picture)
        std::fprintf(stderr, "%s cannot be decoded: %s\n", name, qPrintable(error));
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing is shown: the pictures are composed in memory.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The panels fill themselves with the palette's base colour; it shows round the formulas.
    const QColor panelColour = QGuiApplication::palette().color(QPalette::Base);

    std::printf("Vedaris annotation contrast: ink against what surrounds it within 2 px\n");
    std::printf("panel colour %s, backgrounds at (%d, %d)\n\n", qPrintable(panelColour.name()),
                kBackgroundPlace.x(), kBackgroundPlace.y());
    std::printf("%-10s %-14s %-22s %6s %6s %8s %7s %6s %6s  %s\n", "picture", "scene", "place", "ink", "halo",
                "p10", "median", "shades", "label", "p10 >= 4.5");

    bool allDecoded = true;
    for (const AnnotationPlacement& placement : annotationPlacements()) {
        const std::optional<StillPicture> background = load(placement.background);
        const std::optional<StillPicture> annotation = load(placement.picture);
        if (!background || !annotation) {
            allDecoded = false;
            continue;
        }
        // As the picture elements draw them: the background opaque, the annotation with its
        // transparent pixels honoured.
        const QImage& annotationImage = annotation->drawn(true);
        const QImage composed = composeOnPanel(kScenePanel, panelColour, background->drawn(false), kBackgroundPlace,
                                               annotationImage, placement.place);
        const ContrastFigures figures =
            measureContrast(composed, annotationImage, placement.place, {placement.ink, placement.labelBox});
        const QByteArray place = QStringLiteral("(%1, %2) %3")
                                     .arg(placement.place.x())
                                     .arg(placement.place.y())
                                     .arg(QLatin1String(placement.when))
                                     .trimmed()
                                     .toLatin1();
        const QByteArray label = placement.isArrow() ? QByteArray::number(figures.labelEdgeShades) : "-";
        std::printf("%-10s %-14s %-22s %6d %6s %6.2f:1 %5.2f:1 %6d %6s  %s\n", placement.picture, placement.scene,
                    place.constData(), figures.inkPixels, figures.hasHalo ? "yes" : "no", figures.p10,
                    figures.median, figures.edgeShades, label.constData(),
                    figures.p10 >= kContrastGoal ? "met" : "not met");
    }
    std::printf("\nink: opaque pixels, less a halo and the blend into it where the picture has one; p10: the\n"
                "ratio at the worst tenth of the ink; shades: distinct ink colours at its edges (more than\n"
                "two: smoothed), label: the same inside an arrow's label.\n");

    std::printf("\nAs a projector shows them: each revealed scene scaled to %.0f %% and washed out\n\n", kProjectorScale * 100);
    std::printf("%-10s %-14s %8s %8s %8s %8s %7s %7s %7s  %s\n", "picture", "scene", "reaches", "letters", "whole",
                "goal", "stroke", "shaft", "head", "met");
    for (const AnnotationPlacement& placement : annotationPlacements()) {
        if (!inRevealedScene(placement))
            continue;
        QString error;
        const QImage scene = revealedScene(placement.scene, &error);
        const std::optional<StillPicture> annotation = load(placement.picture);
        if (scene.isNull() || !annotation) {
            allDecoded = false;
            continue;
        }
        const QImage& picture = annotation->drawn(true);
        const QRgb surround = surroundOf(picture, placement.ink);
        const ProjectorFigures f = measureOnProjector(asProjectorShows(scene), picture, placement.place, placement.ink,
                                                      surround, placement.labelBox);
        const double reaches = wcagRatio(washedOut(placement.ink), washedOut(surround));
        const double goal = kProjectorTextShare * std::min(kProjectorContrastGoal, reaches);
        const double letters = placement.isArrow() ? f.labelP10 : f.inkP10;
        bool met = letters >= goal && f.inkP10 >= kProjectorLineShare * reaches;
        if (placement.isArrow())
            met = met && f.strokeWidth >= kProjectorLeastStroke && f.headThickness >= kProjectorLeastHead
                && f.headThickness >= f.shaftThickness + kProjectorHeadOverShaft;
        std::printf("%-10s %-14s %6.2f:1 %6.2f:1 %6.2f:1 %6.2f:1 %7.2f %7.2f %7.2f  %s\n", placement.picture,
                    placement.scene, reaches, letters, f.inkP10, goal, f.strokeWidth, f.shaftThickness, f.headThickness,
                    met ? "yes" : "no");
    }
    std::printf("\nreaches: the washed-out ink against its halo or the panel; letters: the worst tenth of the\n"
                "letters' stroke centres (a label's without its sign), whole: of all the picture's, goal: for\n"
                "the letters; stroke: a label's median stroke width, shaft and head: its vector sign's, in\n"
                "projected px.\n");
    return allDecoded ? 0 : 1;
}
