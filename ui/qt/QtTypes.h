// Between our plain types and Qt's value types: text, rectangles and pixels. Header only and
// needing Qt's Gui module alone, so that the picture decoding of any build that has Qt (the Qt
// backend's, the fake backend's on Linux) converts the same way without linking the widgets.
#pragma once

#include "Bitmap.h"
#include "Geometry.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstring>
#include <vector>

inline QString toQString(const Text& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline Text toText(const QString& text) { return text.toStdString(); }
inline QRect toQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }
inline Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// A QImage over the bitmap's own pixels (no copy; valid while a copy of the bitmap lives),
// ARGB32_Premultiplied.
inline QImage toQImage(const Bitmap& bitmap)
{
    if (bitmap.isNull())
        return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels()), bitmap.width(), bitmap.height(),
                  bitmap.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

// The image's pixels as a bitmap (converted to ARGB32_Premultiplied first).
inline Bitmap toBitmap(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<std::uint32_t> pixels(std::size_t(argb.width()) * std::size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(pixels.data() + std::size_t(y) * std::size_t(argb.width()), argb.constScanLine(y),
                    std::size_t(argb.width()) * 4);
    return Bitmap(argb.width(), argb.height(), std::move(pixels));
}
