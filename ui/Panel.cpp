// The scene panel; see Panel.h.
#include "Panel.h"

Panel::Panel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
             const QRect& geometry)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    // Fills its own background with the window colour instead of letting the styled window
    // background show through.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(geometry);
}

void Panel::setWidth(int width)
{
    resize(width, height());
}
