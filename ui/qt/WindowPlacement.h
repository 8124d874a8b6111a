// Keeps a top-level window at an outer size and place that include the window manager's frame.
//
// Where the window manager has announced its frame before the window is shown, the window is
// given the client size and place that this frame makes final, and is mapped so: nothing moves or
// resizes after it appears. Otherwise the frame is only known once the window manager has taken
// the window, some time after it was shown, and it may arrive without any move or resize of the
// client. Either way, after the first show the placement checks for a while (until the client has
// its size and the frame its top-left corner, or two seconds) and shrinks the client and moves the
// window until the frame, title bar included, is where and as large as wanted. After that it
// keeps only the size, whenever the frame changes; the place is left to the user.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <optional>

class QWidget;

namespace FrameArithmetic {

// What the frame adds to the client's size, or nothing while the frame is not yet known: a
// window manager creates the frame tiny and sizes it only afterwards, and a frame smaller than
// its client is such a frame, not a frame of negative thickness.
std::optional<QSize> frameExtra(const QRect& frame, const QRect& client);

// The client size that gives the wanted outer size, but never smaller than the smallest client
// the window's controls fit in; nothing while the frame is not known. Some window managers
// (weston's, for XWayland) draw an invisible shadow around their frame and tell no frame
// extents, so the frame seen from X is far thicker than the window was laid out for: taking all
// of it out of the client would cut off the row of buttons.
std::optional<QSize> clientSizeFor(const QSize& outer, const QSize& smallestClient,
                                   const QRect& frame, const QRect& client);

} // namespace FrameArithmetic

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget* window);

    // The outer size to keep, and the smallest client area the window's controls fit in.
    void setOuterSize(const QSize& size, const QSize& smallestClient);

    // The frame the window manager has said it will give the window, before it is mapped; it
    // stands for the frame until the real one is seen.
    void setAnnouncedFrame(const QMargins& frame);

    // Places the frame's top-left corner once, when the window is about to be first shown.
    void placeOnFirstShow(const QPoint& frameTopLeft);

    // To be called on the window's show, move and resize events.
    void windowGeometryChanged();

private:
    void settle();
    void applySize();

    QWidget* m_window;
    // The frame as it is seen, or as announced while it is not yet seen.
    QRect knownFrame() const;
    std::optional<QSize> wantedClientSize() const;

    QSize m_outerSize;
    QSize m_smallestClient;
    QPoint m_frameTopLeft;
    std::optional<QMargins> m_announcedFrame;
    int m_checksLeft = 0;
    QTimer m_settleTimer;
};
