// The timer's semantics that the scenes rely on: enabling a running timer does not restart its
// period, disabling it drops the tick, and ticks missed while the thread was blocked are
// delivered once, not made up.
#include "Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

class TestTimer : public QObject {
    Q_OBJECT
private slots:
    void enablingARunningTimerKeepsItsPeriod();
    void disablingDropsTheTick();
    void missedTicksAreNotMadeUp();
};

void TestTimer::enablingARunningTimerKeepsItsPeriod()
{
    Timer timer(nullptr, "t", 100);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    QElapsedTimer clock;
    clock.start();
    // Enabling it again and again would keep pushing the tick away if it restarted the period.
    while (ticks == 0 && clock.elapsed() < 2000) {
        timer.setEnabled(true);
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    QCOMPARE(ticks, 1);
    QVERIFY2(clock.elapsed() < 400, qPrintable(QString::number(clock.elapsed())));
}

void TestTimer::disablingDropsTheTick()
{
    Timer timer(nullptr, "t", 20);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    QThread::msleep(40); // the tick is due but not delivered yet
    timer.setEnabled(false);
    QTest::qWait(60);
    QCOMPARE(ticks, 0);
    QVERIFY(!timer.enabled());
    QCOMPARE(timer.remainingTimeMs(), -1);
}

void TestTimer::missedTicksAreNotMadeUp()
{
    Timer timer(nullptr, "t", 10);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    QThread::msleep(200); // twenty periods with the thread blocked
    QCoreApplication::processEvents();
    QCOMPARE(ticks, 1);
}

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
