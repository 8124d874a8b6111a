// The program entry on Windows: one Vedaris per login (a second start brings the running window
// to the front and, unless that one ends meanwhile because it was closing, ends with exit code
// 0); then the screen guardian beside the program, the application and the one window, the
// event loop until the window is closed, the window destroyed (which restores the screen),
// exit code 0. Started as the guardian, the same file
// does nothing else (GuardianProcess.h). The program reads no command line and no file.
#include "Application.h"
#include "ConsoleSignals.h"
#include "GuardianProcess.h"
#include "SingleInstance.h"
#include "TmainForm.h"
#include "Win32Program.h"
#include "WindowsDisplayMode.h"

#include <memory>
#include <string>

namespace {

// How long a start made while Vedaris runs waits for it to end, should it be closing: a close
// waits for a reveal under way (a few half-second steps), then puts the screen back.
constexpr DWORD ClosingWaitMs = 10000;

// The program file's path, which names the task-bar entry.
Text programPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return toUtf8(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (const auto pipe = GuardianProcess::inheritedPipe())
        return GuardianProcess::guard(*pipe);

    SingleInstance instance;
    if (!instance.first()) {
        instance.raiseRunning();
        if (!instance.waitForRunningEnd(ClosingWaitMs))
            return 0;
    }

    // The application sees the program's name and nothing else of its command line.
    Text name = programPath();
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    Application app(argc, argv);

    GuardianProcess guardian;
    WindowsDisplayMode display(&guardian);
    FormEnvironment environment;
    environment.display = &display;
    auto form = std::make_unique<TmainForm>(environment);
    mainForm = form.get();

    // Logoff and shutdown ask for the close like the close box; should the system end the
    // process before the event loop gets back to its level, the screen is put back here.
    Win32Program::setSessionEndHandler([&display] {
        display.setMode(mainForm->SavedScreenWidth, mainForm->SavedScreenHeight);
    });
    ConsoleSignals signals(reinterpret_cast<HWND>(mainForm->windowId()));

    mainForm->show();
    if (!app.closeRequested())
        app.run();

    mainForm->hide();
    Win32Program::setSessionEndHandler({});
    form.reset();
    mainForm = nullptr;
    signals.finished();
    return 0;
}
