// Between our types and Qt's; see QtNative.h.
#include "QtNative.h"

#include "Form.h"
#include "QtTimerNative.h"
#include "QtWidgetNative.h"
#include "Timer.h"

#include <cstring>

// Finds the Qt object behind a control or timer, and turns pictures and fonts into the other
// side's types. The lookups cast without a check, so they rely on natives made by this backend.
QWidget* qtFormWidget(const NativeForm& native);

QWidget* qtWidget(const Control& control)
{
    // A form's native is not a QtWidgetNative, so forms must be sorted out before the cast below.
    if (const auto* form = dynamic_cast<const Form*>(&control))
        return qtFormWidget(form->nativeForm());
    return static_cast<QtWidgetNative*>(control.native())->widget();
}

QTimer* qtTimer(const Timer& timer)
{
    return QtTimerNative::of(timer);
}

QImage toQImage(const Bitmap& bitmap)
{
    if (bitmap.isNull())
        return {};
    // Rows are packed at four bytes a pixel: a width of 100 gives a stride of 400.
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels()), bitmap.width(), bitmap.height(),
                  bitmap.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

Bitmap toBitmap(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<std::uint32_t> pixels(std::size_t(argb.width()) * std::size_t(argb.height()));
    // Copied row by row because a QImage row may be longer than its pixels, while the bitmap's
    // rows have no gaps.
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(pixels.data() + std::size_t(y) * std::size_t(argb.width()), argb.constScanLine(y),
                    std::size_t(argb.width()) * 4);
    return Bitmap(argb.width(), argb.height(), std::move(pixels));
}

QFont toQFont(const Font& font)
{
    QFont qfont(toQString(font.family));
    // Pixels rather than points keep the height independent of the screen's DPI.
    qfont.setPixelSize(font.pixelHeight);
    qfont.setUnderline(font.underline);
    return qfont;
}
