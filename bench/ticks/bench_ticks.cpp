// The same timing figures on every platform, through the toolkit layer alone: the program's own
// window, display switch and handlers, with all four timers running at once and each panel shown
// in turn. Prints one table against the goals and never fails on speed (the exit code only says
// whether the run itself worked).
//
// - Ticks: every Timer's onTimer is wrapped and notes when each tick arrived. No staged reveal
//   happens meanwhile: each carrier is put back home by its scene's reset handler (and started
//   again where the reset stops the scene) before it reaches its end.
// - Tick work: the handler plus the event processing right after it, which paints what the tick
//   moved; only ticks while the timer's own panel is shown count.
// - First paint: from main() to the end of the first event processing after the window was
//   shown, minus the time the display switch took.
// - Memory: the process's peak resident set (working set on Windows).
#include "Application.h"
#include "DisplayMode.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"
#include "Timer.h"
#include "TmainForm.h"
#include "BenchPlatform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point g_mainStart;

double msSince(Clock::time_point from, Clock::time_point to = Clock::now())
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

constexpr double kTickRateGoal = 0.99;
constexpr double kTickWorkGoalMs = 1.0;
constexpr double kPeakMemoryGoalMb = 50.0;
constexpr double kFirstPaintGoalMs = 300.0;

class TimedDisplayMode : public DisplayMode {
public:
    explicit TimedDisplayMode(std::unique_ptr<DisplayMode> inner) : m_inner(std::move(inner)) {}
    ScreenSize currentSize() const override { return m_inner->currentSize(); }
    ScreenRect primaryOutput() const override { return m_inner->primaryOutput(); }
    void setMode(std::uint16_t width, std::uint16_t height) override
    {
        const auto begin = Clock::now();
        m_inner->setMode(width, height);
        spentMs += msSince(begin);
    }
    double spentMs = 0;

private:
    std::unique_ptr<DisplayMode> m_inner;
};

struct TimerWatch {
    Timer* timer;
    const char* name;
    Panel* panel;                      // the panel whose pictures the timer moves
    std::function<void()> keepFromEnd; // run after each tick: keeps the scene from its reveal
    std::vector<double> ticks;         // arrival times, ms since the measuring began
    std::vector<double> work;          // while its own panel was shown
};

void row(const std::string& what, const std::string& asked, double measured, const char* unit,
         double goal, bool higherIsBetter)
{
    const bool met = higherIsBetter ? measured >= goal : measured <= goal;
    std::printf("%-46s %-8s %10.3f %-3s goal %s %-5.3g %s\n", what.c_str(), asked.c_str(), measured,
                unit, higherIsBetter ? ">=" : "<=", goal, std::isnan(measured) ? "-" : met ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    g_mainStart = Clock::now();
    double panelSeconds = 5;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--panel-seconds")
            panelSeconds = std::max(0.5, std::atof(argv[i + 1]));

    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    Application app(appArgc, appArgv);
    TimedDisplayMode display(benchDisplayMode());
    auto form = std::make_unique<TmainForm>(FormEnvironment{&display});
    mainForm = form.get();
    form->show();
    app.processMessages();
    const double firstPaintMs = msSince(g_mainStart) - display.spentMs;

    TmainForm& f = *form;
    std::vector<TimerWatch> watches = {
        {f.Timer3, "Timer3 (stand)", f.GB3, {}, {}, {}},
        {f.Timer1, "Timer1 (one direction)", f.GB0,
         [&f] { if (f.Img_kor->left() > 700) { f.SB_sbros1Click(nullptr); f.SB_pusk1Click(nullptr); } }, {}, {}},
        {f.Timer4, "Timer4 (opposite directions)", f.GB1,
         [&f] { if (f.Img_plat->left() > 650) f.SpeedButton2Click(nullptr); }, {}, {}},
        {f.Timer6, "Timer6 (angle)", f.GB2,
         [&f] { if (f.Img_plot->left() > 680) f.SpeedButton5Click(nullptr); }, {}, {}},
    };
    const Clock::time_point begin = Clock::now();
    for (TimerWatch& watch : watches) {
        std::function<void()> handler = watch.timer->onTimer;
        watch.timer->onTimer = [&watch, handler, &app, begin] {
            const Clock::time_point arrived = Clock::now();
            watch.ticks.push_back(msSince(begin, arrived));
            handler();
            if (watch.panel->width() != 0) {
                app.processMessages();
                watch.work.push_back(msSince(arrived));
            }
            if (watch.keepFromEnd)
                watch.keepFromEnd();
        };
    }
    f.SB_pusk1Click(nullptr);
    f.SpeedButton1Click(nullptr);
    f.SpeedButton6Click(nullptr);

    // Each panel shown in turn while all four timers run.
    const std::vector<std::function<void()>> panels = {
        [&f] { f.Btn_v_odnomClick(nullptr); }, [&f] { f.Btn_protivClick(nullptr); },
        [&f] { f.Btn_expClick(nullptr); }, [&f] { f.Btn_closeClick(nullptr); }};
    for (const auto& show : panels) {
        show();
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(int(panelSeconds * 1000));
        while (Clock::now() < until && !app.closeRequested()) {
            app.processMessages();
            benchIdle();
        }
    }
    const double measuredMs = msSince(begin);

    std::printf("%s, %.1f s with all four timers running, each panel shown %.1f s\n",
                benchPlatformName(), measuredMs / 1000, panelSeconds);
    for (const TimerWatch& watch : watches) {
        const double asked = measuredMs / watch.timer->interval();
        row(std::string(watch.name) + ": ticks delivered",
            std::to_string(watch.timer->interval()) + " ms", double(watch.ticks.size()) / asked, "",
            kTickRateGoal, true);
        row(std::string(watch.name) + ": tick work median", "", percentile(watch.work, 0.5), "ms",
            kTickWorkGoalMs, false);
        row(std::string(watch.name) + ": tick work p99", "", percentile(watch.work, 0.99), "ms",
            kTickWorkGoalMs * 4, false);
    }
    row("first paint (without the switch)", "", firstPaintMs, "ms", kFirstPaintGoalMs, false);
    row("peak memory", "", benchPeakMemoryMb(), "MB", kPeakMemoryGoalMb, false);

    form.reset();
    mainForm = nullptr;
    return 0;
}
