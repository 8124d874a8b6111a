// The pictures as a classroom projector shows them: the window scaled down to 1024 px wide and
// washed out (every channel v, 0 to 1, becomes 0.5 + v / 2, as a bright room and a weak lamp
// leave it; the same rule as tools/xharness/washed-out.sh), and what survives of an annotation
// there.
//
// Measured on the projected panel, for one annotation:
// - its ink contrast: every pixel the ink covers at least half of after scaling is a stroke
//   centre, rated by its lowest ratio against the pixels within 2 px that no ink reaches at all
//   (its halo, or the scene where the picture lets it show); the worst tenth is reported. A
//   stroke that thins into a blend with its halo, or ink that meets a busy scene, rates low.
// - for an arrow's label, how heavy its letters and how clear its vector sign stay: the ink's
//   darkness (0 over the halo, 1 the washed-out ink colour) summed across each stroke, along the
//   row and along the column, the smaller of the two taken as the stroke's width; and the sign's
//   darkness summed down each column of its rows, the shaft's thickness (the median over its
//   left half) against the head's (the largest).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

// The window as the class sees it is 1024 px wide; the program's window is 1600 px.
constexpr double kProjectorScale = 1024.0 / 1600.0;

// What the projector view is held to (see tests/unit/contrast/tst_projectorview.cpp for why):
// the letters at the worst tenth at kProjectorTextShare of 3:1, or of what their ink reaches
// washed out where that is less; an arrow as a whole at kProjectorLineShare of what its ink
// reaches; a label's strokes kProjectorLeastStroke projected px wide; its sign's head
// kProjectorLeastHead thick and kProjectorHeadOverShaft thicker than the shaft.
constexpr double kProjectorContrastGoal = 3.0;
constexpr double kProjectorTextShare = 0.85;
constexpr double kProjectorLineShare = 0.6;
constexpr double kProjectorLeastStroke = 2.0;
constexpr double kProjectorLeastHead = 2.5;
constexpr double kProjectorHeadOverShaft = 1.2;

QRgb washedOut(QRgb colour);

// A picture (the panel as composed at 1:1) scaled by kProjectorScale, smoothly, and washed out.
QImage asProjectorShows(const QImage& composed);

struct ProjectorFigures {
    int strokeCentres = 0;
    double inkP10 = 0;        // the ratio at the worst tenth of the stroke centres
    double inkMedian = 0;
    double labelP10 = 0;      // the same over the centres inside an arrow's label box
    double strokeWidth = 0;   // a label's strokes: the median width in projected px (0: no label)
    double shaftThickness = 0; // its vector sign's shaft and head, in projected px
    double headThickness = 0;
};

// annotation: the picture at 1:1 as drawn (transparent pixels with alpha 0), its top left corner
// at place in the composed panel; ink its ink colour and surround the colour it is read against
// (its halo, or the panel round a formula); labelBox the label's ink box in the picture's own
// pixels, empty for a formula.
ProjectorFigures measureOnProjector(const QImage& projected, const QImage& annotation, QPoint place, QRgb ink,
                                    QRgb surround, QRect labelBox = {});
