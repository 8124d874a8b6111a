// The revealed scenes composed for the projector figures; see RevealedScene.h.
#include "RevealedScene.h"

#include "QtPictureImages.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>

#include <optional>
#include <string_view>

// Composes the end state of a scene by walking the placement table and painting the entries that
// this test lets through, and finds the colour that surrounds an annotation's ink by counting
// pixels. The test compares text, not pointers: an empty step or "final" passes, any other step is
// left out. The table's order is the painting order, so a later entry covers an earlier one.
bool inRevealedScene(const AnnotationPlacement& placement)
{
    const std::string_view when(placement.when);
    return when.empty() || when == "final";
}

QImage revealedScene(const char* scene, QString* error)
{
    QImage panel(kScenePanel, QImage::Format_RGB32);
    // The fill covers the uninitialised pixels and shows wherever no picture is drawn. A scene
    // name that matches no placement gives this plain panel, not a null image.
    panel.fill(QGuiApplication::palette().color(QPalette::Base));
    QPainter painter(&panel);
    bool backgroundDrawn = false;
    for (const AnnotationPlacement& placement : annotationPlacements()) {
        if (std::string_view(placement.scene) != scene || !inRevealedScene(placement))
            continue;
        // The background comes from the first matching placement and is painted once, before any
        // annotation; painting it again would wipe out those already drawn.
        if (!backgroundDrawn) {
            const std::optional<StillPicture> background = loadStillPicture(QString::fromLatin1(placement.background), error);
            if (!background)
                return {};
            painter.drawImage(kBackgroundPlace, background->drawn(false));
            backgroundDrawn = true;
        }
        const std::optional<StillPicture> annotation = loadStillPicture(QString::fromLatin1(placement.picture), error);
        if (!annotation)
            return {};
        painter.drawImage(placement.place, annotation->drawn(true));
    }
    return panel;
}

QRgb surroundOf(const QImage& annotation, QRgb ink)
{
    QHash<QRgb, int> counts;
    const QImage image = annotation.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Alpha is masked off for the comparison with the ink only. Partly transparent pixels
            // are not counted.
            if (qAlpha(pixel) == 255 && (pixel & RGB_MASK) != (ink & RGB_MASK))
                ++counts[pixel];
        }
    // Ties go to the lower colour value so that the choice does not depend on hashing.
    QRgb best = qRgb(255, 255, 255);
    int most = 0;
    // With 40 black and 40 white pixels besides the ink, black wins as the lower value. White is
    // returned when nothing was counted.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most || (it.value() == most && it.key() < best)) {
            most = it.value();
            best = it.key();
        }
    return best;
}
