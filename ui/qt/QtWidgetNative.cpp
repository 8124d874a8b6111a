// The widget behind a control; see QtWidgetNative.h.
#include "QtWidgetNative.h"

#include "QtNative.h"

// Owns the widget and copies the control's bounds and visibility to it when told of a change. The
// control must outlive this object, which reads it through a reference.
QtWidgetNative::QtWidgetNative(Control& control, QWidget* widget)
    : m_control(control)
    , m_widget(widget)
{
    m_widget->setObjectName(toQString(control.name()));
    m_widget->setGeometry(toQRect(control.bounds()));
    // A parentless widget would open as a window of its own if shown.
    if (control.parent())
        m_widget->setVisible(control.visible());
}

QtWidgetNative::~QtWidgetNative()
{
    delete m_widget;
}

void QtWidgetNative::boundsChanged()
{
    m_widget->setGeometry(toQRect(m_control.bounds()));
}

void QtWidgetNative::visibilityChanged()
{
    m_widget->setVisible(m_control.visible());
}

void QtWidgetNative::setFocus()
{
    m_widget->setFocus(Qt::OtherFocusReason);
}

void QtWidgetNative::repaintNow()
{
    m_widget->repaint();
}

QWidget* QtWidgetNative::parentWidget(const Control& control)
{
    return control.parent() ? qtWidget(*control.parent()) : nullptr;
}
