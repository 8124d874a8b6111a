// The common part of every Qt-backed control: one widget that follows the control's bounds and
// Visible flag. The widget is created by the concrete native, as a child of the parent
// control's widget, in creation order, so later siblings lie above earlier ones as the program
// expects.
#pragma once

#include "Control.h"
#include "NativeControl.h"

#include <QWidget>

class QtWidgetNative : public NativeControl {
public:
    QtWidgetNative(Control& control, QWidget* widget);
    ~QtWidgetNative() override;

    QWidget* widget() const { return m_widget; }

    void boundsChanged() override;
    void visibilityChanged() override;
    void setFocus() override;
    void repaintNow() override;

    // The widget a child control's widget goes in.
    static QWidget* parentWidget(const Control& control);

protected:
    Control& m_control;
    QWidget* m_widget;
};
