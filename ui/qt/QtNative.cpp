// Between our types and Qt's; see QtNative.h.
#include "QtNative.h"

#include "Form.h"
#include "QtTimerNative.h"
#include "QtWidgetNative.h"
#include "Timer.h"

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

QFont toQFont(const Font& font)
{
    QFont qfont(toQString(font.family));
    // Pixels rather than points keep the height independent of the screen's DPI.
    qfont.setPixelSize(font.pixelHeight);
    qfont.setUnderline(font.underline);
    return qfont;
}
