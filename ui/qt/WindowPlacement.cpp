// The window's outer size and first place, frame included; see WindowPlacement.h.
#include "WindowPlacement.h"

#include <QWidget>

namespace FrameArithmetic {

std::optional<QSize> frameExtra(const QRect& frame, const QRect& client)
{
    const QSize extra(frame.width() - client.width(), frame.height() - client.height());
    if (extra.width() < 0 || extra.height() < 0)
        return std::nullopt;
    return extra;
}

std::optional<QSize> clientSizeFor(const QSize& outer, const QSize& smallestClient,
                                   const QRect& frame, const QRect& client)
{
    const std::optional<QSize> extra = frameExtra(frame, client);
    if (!extra)
        return std::nullopt;
    return (outer - *extra).expandedTo(smallestClient);
}

} // namespace FrameArithmetic

namespace {

constexpr int SettleIntervalMs = 50;
constexpr int SettleChecks = 40;

} // namespace

WindowPlacement::WindowPlacement(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_settleTimer.setInterval(SettleIntervalMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &WindowPlacement::settle);
}

void WindowPlacement::setOuterSize(const QSize& size, const QSize& smallestClient)
{
    m_outerSize = size;
    m_smallestClient = smallestClient;
    applySize();
}

void WindowPlacement::setAnnouncedFrame(const QMargins& frame)
{
    m_announcedFrame = frame;
    applySize();
}

void WindowPlacement::placeOnFirstShow(const QPoint& frameTopLeft)
{
    m_frameTopLeft = frameTopLeft;
    m_checksLeft = SettleChecks;
    if (m_announcedFrame) {
        // The client's own place, which the window manager keeps (Qt maps a window that was
        // placed by its client rectangle with static gravity): the frame then stands at
        // frameTopLeft from the first map on.
        applySize();
        m_window->setGeometry(QRect(frameTopLeft + QPoint(m_announcedFrame->left(),
                                                          m_announcedFrame->top()),
                                    m_window->size()));
    } else {
        m_window->move(frameTopLeft);
    }
    m_settleTimer.start();
}

void WindowPlacement::windowGeometryChanged()
{
    applySize();
}

// One check while the window manager takes the window. The resize event of a size set here is
// delivered at once, before the window manager has answered, so a frame that changes only
// afterwards is caught by a later check, not by that event.
void WindowPlacement::settle()
{
    applySize();
    if (knownFrame().topLeft() != m_frameTopLeft)
        m_window->move(m_frameTopLeft);
    const QRect frame = knownFrame();
    const std::optional<QSize> extra = FrameArithmetic::frameExtra(frame, m_window->geometry());
    const std::optional<QSize> wanted = wantedClientSize();
    const bool settled = extra && !extra->isNull() && frame.topLeft() == m_frameTopLeft
        && (m_outerSize.isEmpty() || (wanted && m_window->size() == *wanted));
    // Without a window manager there is no frame to wait for; give one that is slow to frame the
    // window the whole settling time.
    if (settled || --m_checksLeft <= 0)
        m_settleTimer.stop();
}

QRect WindowPlacement::knownFrame() const
{
    const QRect frame = m_window->frameGeometry();
    const QRect client = m_window->geometry();
    // Until the window manager has framed the window, Qt reports the client as its own frame.
    if (m_announcedFrame && frame == client)
        return client.marginsAdded(*m_announcedFrame);
    return frame;
}

std::optional<QSize> WindowPlacement::wantedClientSize() const
{
    return FrameArithmetic::clientSizeFor(m_outerSize, m_smallestClient, knownFrame(),
                                          m_window->geometry());
}

void WindowPlacement::applySize()
{
    if (m_outerSize.isEmpty())
        return;
    const std::optional<QSize> wanted = wantedClientSize();
    if (wanted && !wanted->isEmpty() && m_window->size() != *wanted)
        m_window->setFixedSize(*wanted);
}
