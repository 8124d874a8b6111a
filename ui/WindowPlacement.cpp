// The window's outer size and first place, frame included; see WindowPlacement.h.
#include "WindowPlacement.h"

#include <QWidget>

namespace {

constexpr int SettleIntervalMs = 50;
constexpr int SettleChecks = 40;

QSize frameExtra(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {frame.width() - client.width(), frame.height() - client.height()};
}

} // namespace

WindowPlacement::WindowPlacement(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_settleTimer.setInterval(SettleIntervalMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &WindowPlacement::settle);
}

void WindowPlacement::setOuterSize(const QSize& size)
{
    m_outerSize = size;
    applySize();
}

void WindowPlacement::placeOnFirstShow(const QPoint& frameTopLeft)
{
    m_frameTopLeft = frameTopLeft;
    m_placing = true;
    m_checksLeft = SettleChecks;
    m_window->move(frameTopLeft);
    m_settleTimer.start();
}

void WindowPlacement::windowGeometryChanged()
{
    applySize();
}

void WindowPlacement::settle()
{
    applySize();
    const bool framed = !frameExtra(*m_window).isNull();
    if (m_window->frameGeometry().topLeft() != m_frameTopLeft)
        m_window->move(m_frameTopLeft);
    // Without a window manager there is no frame to wait for; give one that is slow to frame
    // the window the whole settling time.
    if ((framed && m_window->frameGeometry().topLeft() == m_frameTopLeft) || --m_checksLeft <= 0) {
        m_settleTimer.stop();
        m_placing = false;
    }
}

void WindowPlacement::applySize()
{
    if (m_outerSize.isEmpty())
        return;
    const QSize wanted = m_outerSize - frameExtra(*m_window);
    if (m_window->size() != wanted)
        m_window->setFixedSize(wanted);
}
