// Ending the program on Ctrl+C, kill and logout (SIGINT, SIGTERM, SIGHUP) along the window's
// ordinary close path, so that the screen mode is restored and the exit code is 0.
//
// The signal itself only wakes the event loop; the callback runs on the user-interface thread
// as an ordinary event, one among the clicks and key presses. A signal that arrives while a
// handler runs is therefore seen at that handler's next event processing, or by the event loop
// once it returns. One instance per process; on Windows it does nothing.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~ShutdownSignals() override;

private:
    void drain();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
