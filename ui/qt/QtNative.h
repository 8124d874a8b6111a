// The Qt side of the toolkit layer as Qt code sees it: the widget behind a control, and the
// conversions between our pictures and Qt's. For the Qt backend's own files, the program's
// entry on Linux, and the tests that drive the window through Qt.
#pragma once

#include "Bitmap.h"
#include "Geometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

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

// A QImage over the bitmap's own pixels (no copy; valid while a copy of the bitmap lives),
// ARGB32_Premultiplied.
QImage toQImage(const Bitmap& bitmap);
// The image's pixels as a bitmap (converted to ARGB32_Premultiplied first).
Bitmap toBitmap(const QImage& image);

inline QString toQString(const Text& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline Text toText(const QString& text) { return text.toStdString(); }
inline QRect toQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }
inline Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QFont toQFont(const Font& font);
