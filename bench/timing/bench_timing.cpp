// Timing of the real window on a real X server: the program's own window, display switch and
// handlers, with all four timers running at once and each panel shown in turn. It prints one
// table of figures against the goals and never fails on speed (the exit code only says whether
// the run itself worked).
//
// What is measured, and how:
// - Ticks: every Timer's onTimer is wrapped; the wrapper notes when each tick arrived. Rates
//   and intervals are taken while all four timers run. No staged reveal happens meanwhile: each
//   carrier is put back home by its scene's reset handler (and, where that stops the scene,
//   started again) on the tick before the one that would take it past its end.
// - Tick work: the handler plus sendPostedEvents(window, UpdateRequest), i.e. the repaint of
//   what the tick moved, composed in the backing store and flushed to the X server. Only ticks
//   while the timer's own panel is shown count (elsewhere nothing is seen and nothing painted).
// - Sprite frame steps: a hook around every event's dispatch notes the moment a sprite's frame
//   index has changed after a timer event, so steps are seen whether the sprite's panel is shown
//   or not.
// - CPU: getrusage over 10 s at start-up, only the stand running and shown.
// - First paint: from main() to the end of the event dispatch in which the window got its
//   first paint event (the backing store is flushed by then), minus the time spent in the
//   display switch.
// With VEDARIS_BENCH_MITSHM=1 in the environment Qt uploads repaints through X's shared memory,
// as it would without the program's process settings: the comparison behind that setting.
#include "Application.h"
#include "Buttons.h"
#include "DisplayModeFactory.h"
#include "Panel.h"
#include "PictureElement.h"
#include "PictureSource.h"
#include "ProcessSettings.h"
#include "QtNative.h"
#include "ShutdownSignals.h"
#include "Sprite.h"
#include "Timer.h"
#include "TmainForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point g_mainStart;

double msSinceStart(Clock::time_point t = Clock::now())
{
    return std::chrono::duration<double, std::milli>(t - g_mainStart).count();
}

// Goals the figures are reported against; missing one is reported, never a failure.
constexpr double kTickRateGoal = 0.99;
constexpr double kTickWorkGoalMs = 1.0;
constexpr double kIdleCpuGoal = 0.03;
constexpr double kPeakRssGoalMb = 50.0;
constexpr double kFirstPaintGoalMs = 300.0;

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least that share of the values at or below it.
    const auto rank = size_t(std::ceil(fraction * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double median(const std::vector<double>& values)
{
    return percentile(values, 0.5);
}

// Seconds of CPU (user and system) the process has used so far.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One "VmXXX:  1234 kB" line of /proc/self/status, in MB; NaN where there is none.
double procStatusMb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return std::nan("");
}

// How long before main() the process was started (exec, dynamic loading, static
// initialisation), from /proc/self/stat's start time; the kernel counts it in clock ticks, so
// this is good to 10 ms at best.
double msFromExecToMain()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nan("");
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Field 3 (state) is the first after the command name; the start time is field 22.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index == 22) {
            timespec boot{};
            clock_gettime(CLOCK_BOOTTIME, &boot);
            const double nowMs = double(boot.tv_sec) * 1e3 + double(boot.tv_nsec) / 1e6;
            const double startMs = std::strtod(field.c_str(), nullptr) * 1e3 / double(sysconf(_SC_CLK_TCK));
            return nowMs - startMs - msSinceStart();
        }
    }
    return std::nan("");
}

// The real display switch, with the time its calls take: the first paint is reported without
// it, since waiting for the screen to change mode is the display's business, not ours.
class TimedDisplayMode : public DisplayMode {
public:
    explicit TimedDisplayMode(std::unique_ptr<DisplayMode> inner)
        : m_inner(std::move(inner))
    {
    }

    ScreenSize currentSize() const override { return m_inner->currentSize(); }

    void setMode(std::uint16_t width, std::uint16_t height) override
    {
        const auto begin = Clock::now();
        m_inner->setMode(width, height);
        m_spentMs += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    }

    double spentMs() const { return m_spentMs; }

private:
    std::unique_ptr<DisplayMode> m_inner;
    double m_spentMs = 0;
};

// The gaps between successive events of one kind; a break leaves out the gap across it.
struct Intervals {
    std::vector<double> values;
    double last = -1;

    void mark(double t)
    {
        if (last >= 0)
            values.push_back(t - last);
        last = t;
    }
    void breakRun() { last = -1; }
};

struct SpriteWatch {
    Sprite* sprite = nullptr;
    const char* name = "";
    QString durations{}; // the frame durations of its GIF, for the table
    int lastFrame = 0;
    bool recording = false;
    Intervals steps{};
};

// An eye on every event's dispatch: sprite frame steps and the window's first paint. The
// program's application object is no QApplication to override notify() in, so the watch hooks
// in where Qt lets tools in without one: a callback that takes over each event's delivery and
// hands it to the application's notify() itself, with the same nesting (only Qt's own count of
// nested deliveries, which deleteLater() alone consults, is not kept). Made before the
// application and gone after it, so that no event is delivered to a watch that is gone.
class DispatchWatch {
public:
    DispatchWatch()
    {
        s_watch = this;
        QInternal::registerCallback(QInternal::EventNotifyCallback, &DispatchWatch::deliver);
    }
    ~DispatchWatch()
    {
        QInternal::unregisterCallback(QInternal::EventNotifyCallback, &DispatchWatch::deliver);
        s_watch = nullptr;
    }
    DispatchWatch(const DispatchWatch&) = delete;
    DispatchWatch& operator=(const DispatchWatch&) = delete;

    std::vector<SpriteWatch> sprites;
    QWidget* window = nullptr;
    double firstPaintBegin = -1;
    double firstPaintEnd = -1;
    int paintsSeen = 0;
    double paintingMs = 0; // time inside paint events, all together
    int depth = 0;         // how deep event dispatch is nested: 0 between events

private:
    static bool deliver(void** data)
    {
        auto* receiver = static_cast<QObject*>(data[0]);
        auto* event = static_cast<QEvent*>(data[1]);
        QCoreApplication* application = QCoreApplication::instance();
        if (!s_watch || !application)
            return false; // delivered as usual
        *static_cast<bool*>(data[2]) = s_watch->notify(*application, receiver, event);
        return true;
    }

    bool notify(QCoreApplication& application, QObject* receiver, QEvent* event)
    {
        const QEvent::Type type = event->type();
        Clock::time_point paintBegin;
        if (type == QEvent::Paint) {
            ++paintsSeen;
            paintBegin = Clock::now();
            if (receiver == window && firstPaintBegin < 0)
                firstPaintBegin = msSinceStart(paintBegin);
        }
        ++depth;
        const bool handled = application.notify(receiver, event);
        --depth;
        if (type == QEvent::Paint)
            paintingMs += std::chrono::duration<double, std::milli>(Clock::now() - paintBegin).count();
        if (type == QEvent::Timer) {
            // Compared with the frame last seen, not with a copy taken before this event, so a
            // step dispatched in a nested event processing is noted once, at its own time.
            for (SpriteWatch& watch : sprites) {
                const int frame = watch.sprite->frameIndex();
                if (frame != watch.lastFrame) {
                    watch.lastFrame = frame;
                    if (watch.recording)
                        watch.steps.mark(msSinceStart());
                }
            }
        }
        if (firstPaintBegin >= 0 && firstPaintEnd < 0 && depth == 0)
            firstPaintEnd = msSinceStart();
        return handled;
    }

    static inline DispatchWatch* s_watch = nullptr;
};

struct TimerWatch {
    Timer* timer = nullptr;
    const char* name = "";
    Panel* panel = nullptr; // the panel whose elements the timer moves
    std::vector<double> ticks{};
    Intervals intervals{};
    std::vector<double> work{}; // while its own panel was shown
    // The same ticks' work split: the handler, the paint events, and the rest of the repaint
    // (the backing store's bookkeeping and its flush to the X server).
    std::vector<double> handlerPart{}, paintPart{}, restPart{};
    int workPaints = 0;
    // Run by the wrapper after the measured part: keeps the scene clear of its reveal.
    std::function<void()> afterTick{};
};

struct Options {
    double panelSeconds = 5;
    double idleSeconds = 10;
};

Options parseOptions(const QStringList& arguments)
{
    Options options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const double value = arguments[i + 1].toDouble();
        if (arguments[i] == QLatin1String("--panel-seconds") && value > 0)
            options.panelSeconds = value;
        else if (arguments[i] == QLatin1String("--idle-seconds") && value > 0)
            options.idleSeconds = value;
    }
    return options;
}

// One line of the table. The columns: what, asked for, measured, median, p99, goal, verdict.
void row(const QString& what, const QString& asked, const QString& measured, double med, double p99,
         const QString& goal = {}, int met = -1)
{
    const auto number = [](double v) {
        return std::isnan(v) ? QStringLiteral("-") : QString::number(v, 'f', v < 10 ? 3 : 1);
    };
    const char* verdict = met < 0 ? "" : (met ? "met" : "MISSED");
    std::printf("%-34s %-13s %-18s %9s %9s  %-14s %s\n", qUtf8Printable(what), qUtf8Printable(asked),
                qUtf8Printable(measured), qUtf8Printable(number(med)), qUtf8Printable(number(p99)),
                qUtf8Printable(goal), verdict);
}

QString durationsOf(const char* name)
{
    const std::optional<FrameSequence> animation = builtInAnimation(name);
    if (!animation || animation->durationsMs.empty())
        return QStringLiteral("?");
    const auto [lo, hi] = std::minmax_element(animation->durationsMs.begin(), animation->durationsMs.end());
    return *lo == *hi ? QStringLiteral("%1 ms").arg(*lo) : QStringLiteral("%1-%2 ms").arg(*lo).arg(*hi);
}

} // namespace

int main(int argc, char** argv)
{
    g_mainStart = Clock::now();
    const double execToMainMs = msFromExecToMain();

    applyProcessSettings();
    // For the comparison behind the program's choice of the socket over shared memory: the same
    // run with Qt's shared-memory uploads.
    if (qEnvironmentVariableIntValue("VEDARIS_BENCH_MITSHM") == 1)
        qunsetenv("QT_XCB_NO_MITSHM");
    DispatchWatch watch;
    Application app(argc, argv);
    const Options options = parseOptions(QCoreApplication::arguments());
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::fprintf(stderr, "note: running on the '%s' platform, not on an X server\n",
                     qUtf8Printable(QGuiApplication::platformName()));

    auto display = std::make_unique<TimedDisplayMode>(createDisplayMode());
    auto form = std::make_unique<TmainForm>(FormEnvironment{display.get()});
    mainForm = form.get();
    TmainForm& w = *form;
    QWidget* window = qtWidget(w);
    watch.window = window;
    const double setModeAtStartMs = display->spentMs();
    ShutdownSignals shutdownSignals([] { mainForm->Close(); });

    watch.sprites = {
        {.sprite = w.RxGIF1, .name = "RxGIF1"}, {.sprite = w.Rx_robot, .name = "Rx_robot"},
        {.sprite = w.Rx_plot, .name = "Rx_plot"}, {.sprite = w.Rx_a, .name = "Rx_a"},
        {.sprite = w.Rx_pt, .name = "Rx_pt"},
    };
    for (SpriteWatch& sprite : watch.sprites) {
        sprite.lastFrame = sprite.sprite->frameIndex();
        sprite.durations = durationsOf(sprite.name);
    }

    std::array<TimerWatch, 4> timers{{
        {.timer = w.Timer1, .name = "Timer1", .panel = w.GB0},
        {.timer = w.Timer4, .name = "Timer4", .panel = w.GB1},
        {.timer = w.Timer6, .name = "Timer6", .panel = w.GB2},
        {.timer = w.Timer3, .name = "Timer3", .panel = w.GB3},
    }};
    // The carriers go home one tick before their end test would succeed.
    timers[0].afterTick = [&w, &watch] {
        if (w.Img_kor->left() + 3 > 750) {
            w.SB_sbros1Click(w.SB_sbros1);
            w.SB_pusk1Click(w.SB_pusk1);
            // The walker's animation was switched off and on: its next step comes a full
            // duration after the restart, which is no frame step interval.
            watch.sprites[0].steps.breakRun();
        }
    };
    timers[1].afterTick = [&w] {
        if (w.Img_plat->left() + 5 >= 700)
            w.SpeedButton2Click(w.SpeedButton2);
    };
    timers[2].afterTick = [&w] {
        if (w.Img_plot->left() + 4 > 720)
            w.SpeedButton5Click(w.SpeedButton5);
    };

    bool recordTicks = false;
    bool measureWork = false;
    for (TimerWatch& timer : timers) {
        std::function<void()> handler = timer.timer->onTimer;
        timer.timer->onTimer = [&timer, &watch, window, &recordTicks, &measureWork, handler] {
            const auto begin = Clock::now();
            if (recordTicks) {
                timer.ticks.push_back(msSinceStart(begin));
                timer.intervals.mark(msSinceStart(begin));
            }
            const bool shown = timer.panel->width() != 0;
            const int paintsBefore = watch.paintsSeen;
            const double paintingBefore = watch.paintingMs;
            handler();
            if (measureWork && shown) {
                const auto handled = Clock::now();
                QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
                const auto end = Clock::now();
                const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
                const double painting = watch.paintingMs - paintingBefore;
                timer.work.push_back(ms(end - begin));
                timer.handlerPart.push_back(ms(handled - begin));
                timer.paintPart.push_back(painting);
                timer.restPart.push_back(ms(end - handled) - painting);
                timer.workPaints += watch.paintsSeen - paintsBefore;
            }
            if (timer.afterTick)
                timer.afterTick();
        };
    }

    // The run, as a chain of steps on the event loop. Precise timers: Qt lets a coarse one (the
    // default for long intervals) fire up to 5 % late, which would make the panels' turns unequal.
    const auto at = [](int ms, std::function<void()> step) {
        QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(), std::move(step));
    };
    struct Phase {
        double beginMs = 0, endMs = 0, cpuBegin = 0, cpuEnd = 0;
    };
    Phase idle, busy;
    std::vector<double> idleTimer3Ticks;
    struct PanelRepaint {
        const char* name;
        std::vector<double> ms;
    };
    std::vector<PanelRepaint> panelRepaints;

    const auto settleMs = 1000;
    const int idleMs = int(options.idleSeconds * 1000);
    const int panelMs = int(options.panelSeconds * 1000);
    const std::array<std::function<void()>, 4> showPanel{
        [&w] { w.Btn_v_odnomClick(w.Btn_v_odnom); },
        [&w] { w.Btn_protivClick(w.Btn_protiv); },
        [&w] { w.Btn_expClick(w.Btn_exp); },
        [&w] { w.Btn_closeClick(w.Btn_close); }, // from a scene: back to the stand
    };

    at(settleMs, [&] {
        // Only the stand runs: its timer since FormCreate, its two sprites since creation.
        recordTicks = true;
        idle.beginMs = msSinceStart();
        idle.cpuBegin = cpuSeconds();
    });
    at(settleMs + idleMs, [&] {
        idle.endMs = msSinceStart();
        idle.cpuEnd = cpuSeconds();
        idleTimer3Ticks = timers[3].ticks;
        for (TimerWatch& timer : timers) {
            timer.ticks.clear();
            timer.intervals = {};
        }
        // All three demonstrations started, from home, as their "старт" buttons do.
        w.SB_pusk1Click(w.SB_pusk1);
        w.SpeedButton1Click(w.SpeedButton1);
        w.SpeedButton6Click(w.SpeedButton6);
        for (SpriteWatch& sprite : watch.sprites) {
            sprite.lastFrame = sprite.sprite->frameIndex();
            sprite.recording = true;
        }
        measureWork = true;
        busy.beginMs = msSinceStart();
        busy.cpuBegin = cpuSeconds();
        showPanel[0]();
    });
    for (int i = 1; i < 4; ++i)
        at(settleMs + idleMs + i * panelMs, [&, i] { showPanel[size_t(i)](); });
    at(settleMs + idleMs + 4 * panelMs, [&] {
        busy.endMs = msSinceStart();
        busy.cpuEnd = cpuSeconds();
        recordTicks = false;
        measureWork = false;
        for (SpriteWatch& sprite : watch.sprites)
            sprite.recording = false;
        // For comparison: a repaint of a whole panel, as a switch to it costs.
        const std::array<std::pair<const char*, int>, 4> panels{{{"GB0", 0}, {"GB1", 1}, {"GB2", 2}, {"GB3", 3}}};
        const std::array<Panel*, 4> panelOf{w.GB0, w.GB1, w.GB2, w.GB3};
        for (const auto& [name, index] : panels) {
            showPanel[size_t(index)]();
            QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
            PanelRepaint measured{name, {}};
            for (int run = 0; run < 40; ++run) {
                const auto begin = Clock::now();
                qtWidget(*panelOf[size_t(index)])->repaint();
                measured.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
            }
            panelRepaints.push_back(std::move(measured));
        }
        w.Close();
    });

    w.show();
    app.run();
    w.hide();

    // The table.
    const double busySeconds = (busy.endMs - busy.beginMs) / 1000.0;
    std::printf("\nVedaris timing on the '%s' platform: stand alone for %.0f s, then all four timers "
                "for %.0f s (GB0, GB1, GB2, GB3 shown %.0f s each)\n",
                qUtf8Printable(QGuiApplication::platformName()), options.idleSeconds, busySeconds,
                options.panelSeconds);
    std::printf("tick work = handler + sendPostedEvents(window, UpdateRequest), ticks while the "
                "timer's own panel is shown; times in ms\n\n");
    std::printf("%-34s %-13s %-18s %9s %9s  %-14s %s\n", "figure", "asked", "measured", "median",
                "p99", "goal", "verdict");

    const auto tickRows = [&](const char* name, int interval, const std::vector<double>& ticks,
                              const std::vector<double>& intervals, double beginMs, double endMs,
                              const QString& label) {
        const double asked = 1000.0 / interval;
        const double rate = double(ticks.size()) / ((endMs - beginMs) / 1000.0);
        const double share = rate / asked;
        row(QStringLiteral("%1 ticks%2").arg(QString::fromLatin1(name), label),
            QStringLiteral("%1/s %2 ms").arg(asked, 0, 'f', 1).arg(interval),
            QStringLiteral("%1/s (%2 %)").arg(rate, 0, 'f', 2).arg(share * 100, 0, 'f', 1), median(intervals),
            percentile(intervals, 0.99), QStringLiteral(">= 99 % ticks"), share >= kTickRateGoal);
    };
    for (const TimerWatch& timer : timers)
        tickRows(timer.name, timer.timer->interval(), timer.ticks, timer.intervals.values, busy.beginMs,
                 busy.endMs, {});
    {
        Intervals idleIntervals;
        for (double t : idleTimer3Ticks)
            idleIntervals.mark(t);
        tickRows("Timer3", w.Timer3->interval(), idleTimer3Ticks, idleIntervals.values, idle.beginMs,
                 idle.endMs, QStringLiteral(" (stand alone)"));
    }
    for (const TimerWatch& timer : timers) {
        const double paintsPerTick = timer.work.empty() ? 0 : double(timer.workPaints) / double(timer.work.size());
        row(QStringLiteral("%1 tick work (%2 shown)").arg(QString::fromLatin1(timer.name), toQString(timer.panel->name())),
            QStringLiteral("-"),
            QStringLiteral("%1 ticks, %2 paints").arg(timer.work.size()).arg(paintsPerTick, 0, 'f', 1),
            median(timer.work), percentile(timer.work, 0.99), QStringLiteral("p99 < 1 ms"),
            percentile(timer.work, 0.99) < kTickWorkGoalMs);
        const std::array<std::pair<const char*, const std::vector<double>*>, 3> parts{
            {{"handler", &timer.handlerPart}, {"paint events", &timer.paintPart}, {"flush and rest", &timer.restPart}}};
        for (const auto& [part, values] : parts)
            row(QStringLiteral("  of which %1").arg(QString::fromLatin1(part)), QStringLiteral("-"), {},
                median(*values), percentile(*values, 0.99));
    }
    for (const SpriteWatch& sprite : watch.sprites) {
        row(QStringLiteral("%1 frame step").arg(QString::fromLatin1(sprite.name)), sprite.durations,
            QStringLiteral("%1 steps").arg(sprite.steps.values.size()), median(sprite.steps.values),
            percentile(sprite.steps.values, 0.99));
    }
    for (const PanelRepaint& repaint : panelRepaints) {
        row(QStringLiteral("whole %1 repaint (for comparison)").arg(QString::fromLatin1(repaint.name)),
            QStringLiteral("-"), QStringLiteral("%1 runs").arg(repaint.ms.size()), median(repaint.ms),
            percentile(repaint.ms, 0.99));
    }
    const double idleCpu = (idle.cpuEnd - idle.cpuBegin) / ((idle.endMs - idle.beginMs) / 1000.0);
    row(QStringLiteral("CPU, stand alone %1 s").arg(options.idleSeconds, 0, 'f', 0), QStringLiteral("-"),
        QStringLiteral("%1 % of a core").arg(idleCpu * 100, 0, 'f', 2), std::nan(""), std::nan(""),
        QStringLiteral("< 3 %"), idleCpu < kIdleCpuGoal);
    const double busyCpu = (busy.cpuEnd - busy.cpuBegin) / busySeconds;
    row(QStringLiteral("CPU, all four timers (for comp.)"), QStringLiteral("-"),
        QStringLiteral("%1 % of a core").arg(busyCpu * 100, 0, 'f', 2), std::nan(""), std::nan(""));
    const double peakMb = procStatusMb("VmHWM");
    row(QStringLiteral("peak resident memory (VmHWM)"), QStringLiteral("-"),
        QStringLiteral("%1 MB").arg(peakMb, 0, 'f', 1), std::nan(""), std::nan(""), QStringLiteral("< 50 MB"),
        peakMb < kPeakRssGoalMb);
    const double firstPaintMs = watch.firstPaintEnd - setModeAtStartMs;
    row(QStringLiteral("first paint, main() on, no switch"), QStringLiteral("-"),
        QStringLiteral("%1 ms").arg(firstPaintMs, 0, 'f', 1), std::nan(""), std::nan(""),
        QStringLiteral("< 300 ms"), watch.firstPaintEnd >= 0 && firstPaintMs < kFirstPaintGoalMs);
    std::printf("\nfirst paint event at %.1f ms, painted by %.1f ms after main(); display switch at start "
                "%.1f ms (left out); exec to main() %.0f ms (10 ms resolution, not included)\n",
                watch.firstPaintBegin, watch.firstPaintEnd, setModeAtStartMs, execToMainMs);

    // The window goes, and with it the sprites the watch looks at after every timer event.
    watch.sprites.clear();
    watch.window = nullptr;
    form.reset();
    mainForm = nullptr;
    return watch.firstPaintEnd >= 0 && busy.endMs > 0 ? 0 : 1;
}
