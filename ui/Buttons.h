// The window's push buttons and the scenes' speed buttons, at fixed geometry.
//
// Push buttons take the keyboard focus and are pressed by Space or Enter while they hold it.
// Speed buttons never take the focus: clicking "старт" must not steal it from the window.
#pragma once

#include <QPushButton>

#include <functional>

class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);

    int left() const { return x(); }
    int top() const { return y(); }

    std::function<void()> onClick;

protected:
    // Enter presses the focused button as Space does; Qt's buttons take Enter only when they
    // are default buttons, and none of the window's is.
    void keyPressEvent(QKeyEvent* event) override;
};

class SpeedButton : public PushButton {
    Q_OBJECT
public:
    SpeedButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);
};
