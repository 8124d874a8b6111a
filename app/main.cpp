// The program entry: create the application and the one window, run the event loop until the
// window is closed, destroy the window (which restores the screen) and end with exit code 0.
// The program reads no command line and no file: not even Qt's own options, so that a stray
// "-stylesheet file" or "-reverse" cannot change what the class sees.
//
// On X11 it first makes sure that it can reach the display and that it is the only Vedaris
// there; a second start brings the running window to the front and ends with exit code 0, and
// one made while the running program is closing waits for it to end and then starts.
#include "Application.h"
#include "DisplayChoice.h"
#include "DisplayModeFactory.h"
#include "ProcessSettings.h"
#include "ProgramName.h"
#include "ScreenGuardian.h"
#include "SessionRestart.h"
#include "ShutdownSignals.h"
#include "StandardStreams.h"
#include "QtNative.h"
#include "TmainForm.h"

#include <QGuiApplication>
#include <QWidget>
#include <QIcon>

#if defined(VEDARIS_HAVE_X11)
#include "FrameExtents.h"
#include "SingleInstance.h"
#include "X11WindowWatch.h"
#endif

#include <cstdio>
#include <memory>

#if defined(VEDARIS_HAVE_X11)
// How long the window manager may take to announce the window's frame. It answers at once when it
// answers at all; this only bounds the wait for one that says it would and does not.
constexpr std::chrono::milliseconds FrameAnswerWait{500};
#endif

int main(int, char** argv)
{
    // Before anything opens a descriptor, so that none of them becomes standard output.
    openClosedStandardStreams();
    // Then, while the process has a single thread: the guardian is forked from it.
    ScreenGuardian::start();
    applyProcessSettings();
    const DisplayChoice display = chooseDisplay();
    if (!display.problem.empty()) {
        std::fprintf(stderr, "vedaris: %s\n", display.problem.c_str());
        return 1;
    }
#if defined(VEDARIS_HAVE_X11)
    std::unique_ptr<SingleInstance> instance;
    if (display.x11) {
        instance = std::make_unique<SingleInstance>(display.x11Display);
        if (instance->claim() == SingleInstance::Claim::NoDisplay) {
            std::fprintf(stderr, "vedaris: cannot open the X display \"%s\"\n",
                         display.x11Display.c_str());
            return 1;
        }
        if (instance->claim() == SingleInstance::Claim::OtherRaised)
            return 0;
        if (instance->claim() == SingleInstance::Claim::OtherClosing) {
            std::fprintf(stderr, "vedaris: the program running on \"%s\" has not finished "
                                 "closing; start it again once it has\n",
                         display.x11Display.c_str());
            return 1;
        }
    }
#endif

    // Qt sees the program's name and nothing else of its command line.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    Application app(qtArgc, qtArgv);
    const QString name = QString::fromStdString(taskBarName(argv[0]));
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vedaris-32.png")));
    neverRestartWithTheSession();

    const std::unique_ptr<DisplayMode> displayMode = createDisplayMode();
    auto form = std::make_unique<TmainForm>(FormEnvironment{displayMode.get()});
    mainForm = form.get();
    qtWidget(*mainForm)->setWindowIconText(name);

    // Ctrl+C, logout and kill take the window's normal close path, so the screen is restored.
    ShutdownSignals shutdownSignals([] { mainForm->Close(); });

#if defined(VEDARIS_HAVE_X11)
    std::unique_ptr<X11WindowWatch> watch;
    if (display.x11) {
        watch = std::make_unique<X11WindowWatch>(qtWidget(*mainForm), display.x11Display,
                                                 [] { mainForm->Close(); });
        instance->listen([] { mainForm->bringToFront(); },
                         [] { return Application::instance()->closeRequested(); });
        // The window manager's frame known before the window is shown, the window appears at
        // its final size and place at once.
        if (const auto frame = announcedFrameExtents(qtWidget(*mainForm), FrameAnswerWait))
            setAnnouncedFrame(*mainForm, *frame);
    }
#endif

    mainForm->show();
    app.run();

#if defined(VEDARIS_HAVE_X11)
    watch.reset();
#endif
    mainForm->hide();
    form.reset();
    mainForm = nullptr;
#if defined(VEDARIS_HAVE_X11)
    // Held until the screen is back, so that a start meanwhile finds this one still running.
    instance.reset();
    X11WindowWatch::normalEndReached();
#endif
    return 0;
}
