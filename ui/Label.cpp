// The self-sizing label; see Label.h.
#include "Label.h"

Label::Label(QWidget* parent, const QString& name, const QString& text, const QFont& font,
             QPalette::ColorRole textRole, const QColor& textColour, const QPoint& position)
    : QLabel(text, parent)
{
    setObjectName(name);
    setFont(font);
    QPalette pal = palette();
    const QColor colour = textColour.isValid() ? textColour : pal.color(textRole);
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
    setAutoFillBackground(true);
    move(position);
    adjustSize();
}
