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
    // Owned by the first start's main thread, so that a later start can wait for its end; one
    // that was killed leaves the mutex abandoned, which the waiter takes as well.
    m_mutex = CreateMutexW(nullptr, TRUE, MutexName);
    m_first = !(m_mutex && GetLastError() == ERROR_ALREADY_EXISTS);
}

SingleInstance::~SingleInstance()
{
    if (!m_mutex)
        return;
    if (m_first)
        ReleaseMutex(m_mutex);
    CloseHandle(m_mutex);
}

bool SingleInstance::waitForRunningEnd(DWORD timeoutMs)
{
    const DWORD result = WaitForSingleObject(m_mutex, timeoutMs);
    m_first = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    return m_first;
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
