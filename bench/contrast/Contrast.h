// How well an annotation picture (an arrow, a formula) stands out from what it is drawn over:
// the contrast ratio of relative luminance between each ink pixel and the composed pixels
// around it, summed up per picture as the ratio of the worst tenth of the ink and the median.
//
// What counts as ink. Every opaque pixel of the annotation is ink, its anti-aliased shades
// against transparency too (they are the stroke's edge as the viewer sees it), unless the picture
// has an outline or halo: that is taken to be so when its second most common opaque colour has a
// contrast of at least 3:1 with its most common (dominant) one. Then an opaque pixel is ink when
// it lies within the first third of the way (in contrast) from the dominant colour to that halo
// colour, halo within the last third, and blend in between: the smoothing between the two
// colours belongs to neither, so ink is not rated against its own transition into the halo.
//
// What surrounds the ink: the composed pixels within a Chebyshev distance of 2 that are neither
// ink nor blend - the halo where the picture has one, the background where its transparent pixels or
// its outside let that show. Each ink pixel is rated by its lowest ratio among them; ink with
// no such pixel within reach (deep inside a thick stroke) is not rated.
//
// Where the ink colour is known beforehand it can be given, and is then taken as the dominant
// colour whatever its count: a short arrow with a large haloed label can hold about as much halo
// as ink. The halo is then the most common other colour, if it stands 3:1 from the ink.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <optional>
#include <vector>

// Relative luminance of an sRGB colour, 0 (black) to 1 (white); alpha is ignored.
double relativeLuminance(QRgb colour);

// The contrast ratio (L1 + 0.05) / (L2 + 0.05) with the lighter colour as L1: 1 to 21.
double wcagRatio(QRgb first, QRgb second);

// The panel as the window shows it: filled with its colour, the background picture at its
// place, the annotation over it at its place (transparent pixels let what is under show).
QImage composeOnPanel(QSize panel, QColor panelColour, const QImage& background, QPoint backgroundPlace,
                      const QImage& annotation, QPoint place);

struct ContrastFigures {
    int inkPixels = 0;
    int ratedPixels = 0;  // ink with something other than ink within reach
    bool hasHalo = false;
    double p10 = 0;       // the ratio at the worst tenth of the rated ink
    double median = 0;
    int edgeShades = 0;   // distinct colours of the ink that touches non-ink (8-neighbourhood)
    int labelEdgeShades = 0; // the same, counted inside InkHint::labelBox only
    std::vector<double> ratios; // each rated ink pixel's lowest ratio, ascending
};

// What is known of an annotation before it is measured: the colour of its ink, and where its
// label stands (in the annotation's own pixels) for labelEdgeShades.
struct InkHint {
    std::optional<QRgb> colour;
    QRect labelBox;
};

// Measures the annotation (as decoded, its transparent pixels with alpha 0) inside composed,
// where its top left corner is at place.
ContrastFigures measureContrast(const QImage& composed, const QImage& annotation, QPoint place,
                                const InkHint& hint = {});
