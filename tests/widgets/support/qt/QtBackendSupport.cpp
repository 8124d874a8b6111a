// The window tests' backend support on Qt: clicks and actions queued on Qt's event queue, the
// real clock, and the widget's own grab.
#include "BackendSupport.h"

#include "Application.h"
#include "Buttons.h"
#include "QtNative.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

void clickLater(PushButton* button)
{
    // Qt drops the queued call if the button is destroyed before its event is processed.
    QMetaObject::invokeMethod(qtWidget(*button), "click", Qt::QueuedConnection);
}

void runLater(std::function<void()> action)
{
    // The application object is the context, so the action runs in its thread, once events are
    // processed there.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(action),
                              Qt::QueuedConnection);
}

void waitProcessing(std::chrono::milliseconds duration)
{
    QTest::qWait(int(duration.count()));
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    // The condition is tested before any waiting, so one that already holds returns true even with
    // a zero timeout.
    return QTest::qWaitFor(condition, int(timeout.count()));
}

Bitmap grabbed(const Control& control, const Rect& part)
{
    // RGB32 makes every pixel's alpha 0xff. The loops below take the image's size, not the part's:
    // at a device pixel ratio of 2, a 10 x 10 part gives 20 x 20 pixels.
    const QImage image = qtWidget(control)->grab(toQRect(part)).toImage().convertToFormat(
        QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y));
    return Bitmap(image.width(), image.height(), std::move(pixels));
}

std::chrono::milliseconds backendClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}
