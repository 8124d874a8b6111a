// Where each annotation of the three demonstrations stands when the class sees it: the arrows
// and formulas at their places in their scene panels (every place the reveal shows them at),
// over which background, in which ink, and where an arrow's label stands. The contrast benchmark
// prints its figures for these and the annotation contrast test holds them to the goal.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <span>

// The scene panels as the window lays them out: background pictures at (8, 40).
constexpr QSize kScenePanel{1578, 400};
constexpr QPoint kBackgroundPlace{8, 40};

// The worst tenth of an arrow's ink must stand this far from what surrounds it.
constexpr double kContrastGoal = 4.5;

struct AnnotationPlacement {
    const char* picture;
    const char* scene;
    const char* background;
    QPoint place;     // in the panel
    const char* when; // which step of the reveal puts it there, where it moves
    QRgb ink;
    QRect labelBox;   // in the picture's own pixels; empty for a formula
    bool isArrow() const { return !labelBox.isEmpty(); }
};

std::span<const AnnotationPlacement> annotationPlacements();
