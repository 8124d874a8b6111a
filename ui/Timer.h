// A periodic tick source with an interval and an on/off switch.
//
// Enabling a timer that is already running changes nothing: its period is not restarted.
// Ticks are counted, not time: ticks that fall due while the user-interface thread is blocked
// are delivered once when events are processed again, never made up.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int intervalMs);

    int interval() const { return m_timer.interval(); }
    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool on);
    // Time left until the next tick, -1 while disabled.
    int remainingTimeMs() const { return m_timer.remainingTime(); }

    std::function<void()> onTimer;

private:
    QTimer m_timer;
};
