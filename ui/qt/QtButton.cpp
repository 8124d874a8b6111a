// Push buttons and speed buttons on QPushButton.
#include "Buttons.h"

#include "QtNative.h"
#include "QtWidgetNative.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(PushButton& button, QWidget* parent)
        : QPushButton(toQString(button.caption()), parent)
    {
        setFont(toQFont(button.font()));
        setAutoDefault(false);
        setDefault(false);
        if (!button.takesFocus())
            setFocusPolicy(Qt::NoFocus);
        connect(this, &QPushButton::clicked, this, [&button] { button.click(); });
    }

protected:
    // Enter presses the focused button as Space does; Qt's buttons take Enter only when they
    // are default buttons, and none of the window's is.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && plain && !event->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

std::unique_ptr<NativeControl> backend::createPushButton(PushButton& button)
{
    return std::make_unique<QtWidgetNative>(
        button, new ButtonWidget(button, QtWidgetNative::parentWidget(button)));
}
