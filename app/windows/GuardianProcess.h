// The screen guardian on Windows: a small process, this same program file in another role,
// that the program starts beside itself before anything is switched. The program tells it over
// an inherited pipe the mode the way back leads to, just before the switch, and "restored" once
// the screen is back. Should the pipe close without that word (the process killed from the Task
// Manager, a crash), the guardian puts the stored display settings back and ends; after the
// word, or when nothing was switched, it just ends. It shows no window and has no task-bar
// entry. The role is chosen by the environment, as the program reads no command line.
#pragma once

#include "WindowsDisplayMode.h"

#include "Win32Api.h"

#include <optional>

class GuardianProcess final : public WindowsDisplayMode::Watcher {
public:
    // Starts the guardian; a program whose guardian cannot start runs on without one.
    GuardianProcess();
    ~GuardianProcess() override;
    GuardianProcess(const GuardianProcess&) = delete;
    GuardianProcess& operator=(const GuardianProcess&) = delete;

    void switching(ScreenSize wayBack) override;
    void restored() override;

    // In the guardian's process: the pipe the program handed down, if this process was started
    // as the guardian.
    static std::optional<HANDLE> inheritedPipe();
    // The guardian's whole life: reads the program's words until the pipe closes, restores the
    // screen if it was left switched. The process's exit code.
    static int guard(HANDLE pipe);

private:
    void say(const char* line);

    HANDLE m_pipe = nullptr;
};
