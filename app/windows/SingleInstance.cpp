// The single-instance claim on Windows; see SingleInstance.h.
#include "SingleInstance.h"

#include "Win32Program.h"

namespace {

constexpr wchar_t MutexName[] = L"Local\\Vedaris.Running";
constexpr int WindowChecks = 30;
constexpr DWORD WindowCheckIntervalMs = 100;

} // namespace

SingleInstance::SingleInstance()
{
    m_mutex = CreateMutexW(nullptr, FALSE, MutexName);
    m_first = !(m_mutex && GetLastError() == ERROR_ALREADY_EXISTS);
}

SingleInstance::~SingleInstance()
{
    if (m_mutex)
        CloseHandle(m_mutex);
}

void SingleInstance::raiseRunning() const
{
    for (int check = 0; check < WindowChecks; ++check) {
        if (HWND window = FindWindowW(Win32Program::FormClassName, nullptr)) {
            // This start is the foreground process, the running one is not: it may take the
            // foreground only with our leave.
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            AllowSetForegroundWindow(process);
            PostMessageW(window, Win32Program::bringToFrontMessage(), 0, 0);
            return;
        }
        Sleep(WindowCheckIntervalMs);
    }
}
