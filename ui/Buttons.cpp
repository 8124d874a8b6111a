// Push buttons and speed buttons; see Buttons.h.
#include "Buttons.h"

#include <QKeyEvent>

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

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& caption,
                         const QRect& geometry)
    : PushButton(parent, name, caption, geometry)
{
    setFocusPolicy(Qt::NoFocus);
}
