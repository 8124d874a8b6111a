// What survives of an annotation on a classroom projector; see ProjectorView.h.
#include "ProjectorView.h"

#include "Contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kReach = 2;           // px round a stroke centre that count as around it
constexpr double kCentre = 0.5;     // ink covering at least this much of a projected pixel
constexpr double kStrokeCore = 0.5; // darkness from which a pixel is inside a stroke...
constexpr double kStrokeEdge = 0.15; // ...and down to which the stroke goes on
constexpr double kSignColumn = 0.3; // darkness summed down a column that makes it the sign's

QSize projectedSize(QSize size)
{
    return QSize(qRound(size.width() * kProjectorScale), qRound(size.height() * kProjectorScale));
}

// A grey picture scaled as the panel is, so that its pixels line up with the projected panel's.
std::vector<double> scaledGrey(const std::vector<double>& values, QSize size)
{
    QImage grey(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int v = qRound(values[size_t(y * size.width() + x)] * 255);
            grey.setPixel(x, y, qRgb(v, v, v));
        }
    const QImage scaled = grey.scaled(projectedSize(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<double> out(size_t(scaled.width() * scaled.height()));
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            out[size_t(y * scaled.width() + x)] = qRed(scaled.pixel(x, y)) / 255.0;
    return out;
}

// How much of the way from the surround's luminance to the ink's a colour lies, 0 to 1.
struct Darkness {
    double surround, ink;
    double operator()(QRgb colour) const
    {
        const double l = relativeLuminance(colour);
        return std::clamp((surround - l) / (surround - ink), 0.0, 1.0);
    }
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5))];
}

double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}

} // namespace

QRgb washedOut(QRgb colour)
{
    const auto wash = [](int v) { return (255 + v + 1) / 2; };
    return qRgba(wash(qRed(colour)), wash(qGreen(colour)), wash(qBlue(colour)), qAlpha(colour));
}

QImage asProjectorShows(const QImage& composed)
{
    QImage out = composed.convertToFormat(QImage::Format_RGB32)
                     .scaled(projectedSize(composed.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = washedOut(line[x]);
    }
    return out;
}

ProjectorFigures measureOnProjector(const QImage& projected, const QImage& annotation, QPoint place, QRgb ink,
                                    QRgb surround, QRect labelBox)
{
    // The panel's size at 1:1, from the projected one; the masks are drawn on it and scaled alike.
    const QSize panel(qRound(projected.width() / kProjectorScale), qRound(projected.height() / kProjectorScale));
    if (projectedSize(panel) != projected.size())
        return {};
    const Darkness original{relativeLuminance(surround), relativeLuminance(ink)};
    const QImage picture = annotation.convertToFormat(QImage::Format_ARGB32);

    // At 1:1: how much ink each pixel holds, and whether any reaches it.
    std::vector<double> inkMask(size_t(panel.width() * panel.height()), 0.0), reachMask = inkMask;
    std::vector<double> inkInRow(size_t(picture.height()), 0.0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const QPoint at = QPoint(x, y) + place;
            if (qAlpha(pixel) < 255 || !QRect(QPoint(0, 0), panel).contains(at))
                continue;
            const double amount = original(pixel);
            inkMask[size_t(at.y() * panel.width() + at.x())] = amount;
            reachMask[size_t(at.y() * panel.width() + at.x())] = amount > 0 ? 1.0 : 0.0;
            if (labelBox.contains(x, y) && amount >= kCentre)
                inkInRow[size_t(y)] = 1;
        }
    const std::vector<double> inkScaled = scaledGrey(inkMask, panel);
    const std::vector<double> reachScaled = scaledGrey(reachMask, panel);
    const int width = projected.width(), height = projected.height();
    const auto at = [width](const std::vector<double>& grid, int x, int y) { return grid[size_t(y * width + x)]; };

    // The label: its sign stands on the rows from the box's first ink down to the first row
    // without ink; the letters below.
    int signTop = -1, signEnd = -1;
    for (int y = labelBox.top(); y <= labelBox.bottom() && signEnd < 0; ++y) {
        if (signTop < 0 && inkInRow[size_t(y)] > 0)
            signTop = y;
        else if (signTop >= 0 && inkInRow[size_t(y)] == 0)
            signEnd = y;
    }
    // A projected row or column belongs to where its centre falls at 1:1.
    const auto original1 = [](int projectedIndex, int offset) { return (projectedIndex + 0.5) / kProjectorScale - offset; };

    ProjectorFigures figures;
    std::vector<double> ratios, labelRatios;
    const QRectF labelArea(QPointF(labelBox.translated(place).topLeft()) * kProjectorScale,
                           QSizeF(labelBox.size()) * kProjectorScale);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A stroke is read by its darkest part: the pixels where the ink covers most of the
            // projected pixel and no more of a neighbour across the stroke.
            const double here = at(inkScaled, x, y);
            if (here < kCentre || (x > 0 && at(inkScaled, x - 1, y) > here) || (x + 1 < width && at(inkScaled, x + 1, y) > here)
                || (y > 0 && at(inkScaled, x, y - 1) > here) || (y + 1 < height && at(inkScaled, x, y + 1) > here))
                continue;
            double lowest = 0;
            for (int dy = -kReach; dy <= kReach; ++dy)
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height || at(reachScaled, nx, ny) > 0)
                        continue;
                    const double r = wcagRatio(projected.pixel(x, y), projected.pixel(nx, ny));
                    if (lowest == 0 || r < lowest)
                        lowest = r;
                }
            if (lowest <= 0)
                continue;
            ratios.push_back(lowest);
            // The letters' own figure leaves the sign out: its shaft and head are judged by
            // their thickness below.
            if (labelArea.contains(x + 0.5, y + 0.5) && original1(y, place.y()) >= signEnd + 0.5)
                labelRatios.push_back(lowest);
        }
    figures.strokeCentres = int(ratios.size());
    figures.inkP10 = percentile(ratios, 0.1);
    figures.inkMedian = percentile(ratios, 0.5);
    figures.labelP10 = percentile(labelRatios, 0.1);
    if (labelBox.isEmpty() || signTop < 0 || signEnd < 0)
        return figures;

    const Darkness washed{relativeLuminance(washedOut(surround)), relativeLuminance(washedOut(ink))};
    const QRect box = labelBox.translated(place);
    const int x0 = int(std::floor(box.left() * kProjectorScale)), x1 = int(std::ceil((box.right() + 1) * kProjectorScale)) - 1;
    const int y0 = int(std::floor(box.top() * kProjectorScale)), y1 = int(std::ceil((box.bottom() + 1) * kProjectorScale)) - 1;
    std::vector<double> columns;
    std::vector<double> widths;
    for (int x = x0; x <= x1; ++x) {
        double sum = 0;
        for (int y = y0; y <= y1; ++y) {
            const double row = original1(y, place.y());
            if (row >= signTop && row < signEnd + 0.5)
                sum += washed(projected.pixel(x, y));
        }
        if (sum > kSignColumn)
            columns.push_back(sum);
    }
    for (int y = y0; y <= y1; ++y) {
        if (original1(y, place.y()) < signEnd + 0.5)
            continue;
        for (int x = x0; x <= x1; ++x) {
            if (washed(projected.pixel(x, y)) < kStrokeCore)
                continue;
            const auto across = [&](int stepX, int stepY) {
                double sum = washed(projected.pixel(x, y));
                for (int side : {-1, 1})
                    for (int i = 1;; ++i) {
                        const int nx = x + side * i * stepX, ny = y + side * i * stepY;
                        if (nx < x0 || nx > x1 || ny < y0 || ny > y1)
                            break;
                        const double d = washed(projected.pixel(nx, ny));
                        if (d <= kStrokeEdge)
                            break;
                        sum += d;
                    }
                return sum;
            };
            widths.push_back(std::min(across(1, 0), across(0, 1)));
        }
    }
    figures.strokeWidth = median(widths);
    if (!columns.empty()) {
        figures.shaftThickness = median(std::vector<double>(columns.begin(), columns.begin() + long(columns.size() + 1) / 2));
        figures.headThickness = *std::max_element(columns.begin(), columns.end());
    }
    return figures;
}
