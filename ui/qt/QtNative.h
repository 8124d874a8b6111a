// The Qt side of the toolkit layer as Qt code sees it: the widget behind a control, and the
// conversions between our types and Qt's (QtTypes.h). For the Qt backend's own files, the program's
// entry on Linux, and the tests that drive the window through Qt.
#pragma once

#include "QtTypes.h"

#include <QColor>
#include <QFont>

class Control;
class QWidget;
class QTimer;
class Timer;

// The widget that shows the control (the window itself for a form).
QWidget* qtWidget(const Control& control);
// The Qt timer behind a timer.
QTimer* qtTimer(const Timer& timer);

QFont toQFont(const Font& font);
