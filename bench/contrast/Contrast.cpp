// The contrast measurement of an annotation over its scene; see Contrast.h.
#include "Contrast.h"

#include <QHash>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Sorts the annotation's own pixels into kinds first and then reads the colours of the composed
// canvas, so the shape comes from the picture and the contrast from what is seen. Each ink pixel
// looks at its neighbourhood, keeps its lowest ratio there and notes its shade if it lies on an
// edge. The sorted ratios then yield the percentiles. The annotation and place given to the
// measurement must be those used for composing, or kinds and canvas pixels no longer line up.
constexpr int kReach = 2;          // the neighbourhood that counts as around the ink
constexpr double kHaloContrast = 3.0;
// Within a third of the way (in contrast) from the ink or the halo colour, a colour is that one;
// the middle third is blend.
constexpr double kBlendFrom = 1.0 / 3.0;

// Undoes the sRGB transfer curve for a channel of 0 to 255: values up to 10 (10 / 255 = 0.039)
// take the straight part, 11 and above the power curve.
double linearChannel(int value)
{
    const double c = value / 255.0;
    // 0.04045 and 0.03928 (the older threshold) split the 8-bit values identically.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relies on the values being sorted already. With 100 of them, 0.1 gives 9.9 + 0.5 = 10.4 and so
// index 10.
double percentile(const std::vector<double>& ascending, double fraction)
{
    if (ascending.empty())
        return 0;
    const size_t index = std::min(ascending.size() - 1, size_t(fraction * double(ascending.size() - 1) + 0.5));
    return ascending[index];
}

enum class Kind : unsigned char { Clear, Ink, Halo, Blend };

// Tells ink from halo by the picture's own colours (see Contrast.h).
std::vector<Kind> classify(const QImage& annotation, std::optional<QRgb> inkColour, bool* hasHalo)
{
    const QImage image = annotation.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) == 255)
                ++counts[line[x]];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(it.value(), it.key());
    // Ties go to the lower colour value so that the choice does not depend on hashing.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // The given colour counts only if it occurs as an opaque pixel; otherwise the most common
    // colour stays dominant. Setting the alpha bits makes it match the keys, which are all opaque.
    if (inkColour && counts.contains(*inkColour | ~RGB_MASK)) {
        const QRgb ink = *inkColour | ~RGB_MASK;
        // The stable partition keeps the other colours in order of count, so byCount[1] is the
        // most common of them, the halo candidate.
        std::stable_partition(byCount.begin(), byCount.end(), [ink](const auto& c) { return c.second == ink; });
    }
    const QRgb dominant = byCount.empty() ? 0 : byCount[0].second;
    *hasHalo = byCount.size() > 1 && wcagRatio(dominant, byCount[1].second) >= kHaloContrast;
    const QRgb halo = *hasHalo ? byCount[1].second : 0;
    // Ratios multiply, so their logarithms serve as distances. With a halo the span is at least
    // log 3 and never zero as a divisor.
    const double span = *hasHalo ? std::log(wcagRatio(dominant, halo)) : 1;

    auto kindOf = [&](QRgb colour) {
        if (qAlpha(colour) != 255)
            return Kind::Clear;
        if (!*hasHalo)
            return Kind::Ink;
        // How far along from the ink to the halo colour, in steps of contrast.
        const double along = std::log(wcagRatio(colour, dominant)) / span;
        const double back = std::log(wcagRatio(colour, halo)) / span;
        // With black ink and a white halo the ratio is 21, and a third of the way is its cube
        // root, about 2.76: colours within 2.76:1 of black are ink, those within 2.76:1 of white
        // are halo.
        if (along <= kBlendFrom && along <= back)
            return Kind::Ink;
        if (back <= kBlendFrom && back < along)
            return Kind::Halo;
        return Kind::Blend;
    };
    std::vector<Kind> kinds(size_t(image.width()) * size_t(image.height()), Kind::Clear);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            kinds[size_t(y) * size_t(image.width()) + size_t(x)] = kindOf(line[x]);
    }
    return kinds;
}

} // namespace

double relativeLuminance(QRgb colour)
{
    return 0.2126 * linearChannel(qRed(colour)) + 0.7152 * linearChannel(qGreen(colour))
        + 0.0722 * linearChannel(qBlue(colour));
}

double wcagRatio(QRgb first, QRgb second)
{
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

QImage composeOnPanel(QSize panel, QColor panelColour, const QImage& background, QPoint backgroundPlace,
                      const QImage& annotation, QPoint place)
{
    QImage canvas(panel, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before the drawing.
    canvas.fill(panelColour);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(backgroundPlace, background);
    painter.drawImage(place, annotation);
    return canvas;
}

ContrastFigures measureContrast(const QImage& composed, const QImage& annotation, QPoint place, const InkHint& hint)
{
    ContrastFigures figures;
    const std::vector<Kind> kinds = classify(annotation, hint.colour, &figures.hasHalo);
    const QImage canvas = composed.convertToFormat(QImage::Format_RGB32);
    const int width = annotation.width();
    const int height = annotation.height();

    // What the annotation is at a canvas pixel (outside it: clear, the background shows).
    auto kindAt = [&](int cx, int cy) {
        const int x = cx - place.x(), y = cy - place.y();
        return x >= 0 && y >= 0 && x < width && y < height ? kinds[size_t(y) * size_t(width) + size_t(x)]
                                                           : Kind::Clear;
    };

    QSet<QRgb> edgeShades, labelEdgeShades;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (kinds[size_t(y) * size_t(width) + size_t(x)] != Kind::Ink)
                continue;
            // Counted before the canvas check, so ink lying outside the panel is included here but
            // never rated.
            ++figures.inkPixels;
            const int cx = place.x() + x, cy = place.y() + y;
            if (!canvas.valid(cx, cy))
                continue;
            const QRgb ink = canvas.pixel(cx, cy);
            double lowest = 0;
            bool rated = false, edge = false;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (!canvas.valid(nx, ny))
                        continue;
                    const Kind kind = kindAt(nx, ny);
                    if (kind == Kind::Ink)
                        continue;
                    // Tested before blend is skipped: ink that touches only blend is an edge and
                    // adds its shade, even if nothing in reach can rate it.
                    if (std::abs(dx) <= 1 && std::abs(dy) <= 1)
                        edge = true;
                    if (kind == Kind::Blend)
                        continue;
                    const double ratio = wcagRatio(ink, canvas.pixel(nx, ny));
                    // The first ratio replaces the initial 0, which would otherwise win every
                    // minimum.
                    lowest = rated ? std::min(lowest, ratio) : ratio;
                    rated = true;
                }
            }
            if (rated)
                figures.ratios.push_back(lowest);
            if (edge) {
                edgeShades.insert(ink & RGB_MASK);
                // The label box is in the annotation's own pixels, hence x and y and not cx and
                // cy. An empty box contains no point, so a formula gets no label shades.
                if (hint.labelBox.contains(x, y))
                    labelEdgeShades.insert(ink & RGB_MASK);
            }
        }
    }
    std::sort(figures.ratios.begin(), figures.ratios.end());
    figures.ratedPixels = int(figures.ratios.size());
    // With no rated pixel both figures are 0, which is below any real ratio and so misses the
    // goal.
    figures.p10 = percentile(figures.ratios, 0.1);
    figures.median = percentile(figures.ratios, 0.5);
    figures.edgeShades = int(edgeShades.size());
    figures.labelEdgeShades = int(labelEdgeShades.size());
    return figures;
}
