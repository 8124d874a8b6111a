// A demonstration as the class sees it at the end of its reveal: its background and all its
// annotations composed in their panel, each at its last place (the arrow that moves, where it
// comes to rest), in the order of the table of placements. The projector figures are taken on
// it, so that where two arrows meet, the one drawn later lies over the other as in the program.
#pragma once

#include "AnnotationPlacements.h"

#include <QImage>
#include <QRgb>
#include <QString>

// Whether a placement is where its annotation stands in the revealed scene.
bool inRevealedScene(const AnnotationPlacement& placement);

// The scene's panel composed at 1:1; a null image, with the reason in error, when a picture
// cannot be decoded.
QImage revealedScene(const char* scene, QString* error = nullptr);

// The colour an annotation is read on inside its own picture: its most common opaque colour
// other than its ink, the halo of an arrow or the panel-coloured rim round a formula.
QRgb surroundOf(const QImage& annotation, QRgb ink);
