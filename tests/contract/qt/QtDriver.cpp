// The contract's driver on Qt (the offscreen platform in the tests): the user's input as Qt's
// test events, real time with events processed as they come, and pixels grabbed from the
// widget as it paints itself.
#include "ContractDriver.h"

#include "Application.h"
#include "Buttons.h"
#include "Form.h"
#include "QtNative.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace contract {

bool windowsAvailable(const Form&)
{
    return true;
}

bool showActive(Form& form)
{
    form.show();
    return QTest::qWaitForWindowActive(qtWidget(form));
}

void waitProcessing(std::chrono::milliseconds duration)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < duration.count()) {
        Application::instance()->processMessages();
        QTest::qSleep(1);
    }
}

void mouseClick(PushButton& button)
{
    QTest::mouseClick(qtWidget(button), Qt::LeftButton);
}

void typeCharacter(Form& form, char character)
{
    QWindow* window = qtWidget(form)->windowHandle();
    switch (character) {
    case ' ':
        QTest::keyClick(window, Qt::Key_Space);
        break;
    case '\x1b':
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    default:
        QTest::keyClick(window, character);
        break;
    }
}

void pressTab(Form& form)
{
    QTest::keyClick(qtWidget(form)->windowHandle(), Qt::Key_Tab);
}

void pressEnter(Form& form)
{
    QTest::keyClick(qtWidget(form)->windowHandle(), Qt::Key_Return);
}

bool hasFocus(const Control& control)
{
    return QApplication::focusWidget() == qtWidget(control);
}

std::uint32_t paintedPixel(const Control& control, Point at)
{
    const QImage image = qtWidget(control)->grab(QRect(at.x, at.y, 1, 1)).toImage();
    return image.pixel(0, 0) & 0xffffffu;
}

} // namespace contract
