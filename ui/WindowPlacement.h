// Keeps a top-level window at an outer size and place that include the window manager's frame.
//
// The frame is only known once the window manager has taken the window, some time after it was
// shown, and it may arrive without any move or resize of the client. So after the first show the
// placement checks for a while (until the frame has been accounted for, or two seconds) and
// shrinks the client and moves the window until the frame, title bar included, has the wanted
// size and top-left corner. After that it keeps only the size, whenever the frame changes; the
// place is left to the user.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

class QWidget;

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget* window);

    void setOuterSize(const QSize& size);
    QSize outerSize() const { return m_outerSize; }

    // Places the frame's top-left corner once, when the window is first shown.
    void placeOnFirstShow(const QPoint& frameTopLeft);

    // To be called on the window's show, move and resize events.
    void windowGeometryChanged();

private:
    void settle();
    void applySize();

    QWidget* m_window;
    QSize m_outerSize;
    QPoint m_frameTopLeft;
    bool m_placing = false;
    int m_checksLeft = 0;
    QTimer m_settleTimer;
};
