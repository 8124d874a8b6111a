// Push buttons and speed buttons; see Buttons.h.
#include "Buttons.h"

PushButton::PushButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
    setDefault(false);
    setGeometry(geometry);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& caption,
                         const QRect& geometry)
    : PushButton(parent, name, caption, geometry)
{
    setFocusPolicy(Qt::NoFocus);
}
