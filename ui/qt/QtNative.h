// The Qt side of the toolkit layer as Qt code sees it: the widget behind a control, and the
// conversions between our types and Qt's (QtTypes.h). For the Qt backend's own files, the program's
// entry on Linux, and the tests that drive the window through Qt.
#pragma once

#include "QtTypes.h"

#include <QColor>
#include <QFont>

class Control;
class Form;
class QMargins;
class QWidget;
class QTimer;
class Timer;

// The widget that shows the control (the window itself for a form).
QWidget* qtWidget(const Control& control);
// Tells the form's window the frame that the window manager has announced for it before it is
// first shown, so that it is shown at its final size and place (see WindowPlacement).
void setAnnouncedFrame(const Form& form, const QMargins& frame);
// The Qt timer behind a timer.
QTimer* qtTimer(const Timer& timer);

QFont toQFont(const Font& font);
