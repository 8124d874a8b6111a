// The timing benchmark's platform part on Windows: the program's display-mode switch, and the
// peak working set.
#include "BenchPlatform.h"

#include "WindowsDisplayMode.h"

#include <windows.h>
#include <psapi.h>

std::unique_ptr<DisplayMode> benchDisplayMode()
{
    return std::make_unique<WindowsDisplayMode>();
}

double benchPeakMemoryMb()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return double(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

void benchIdle()
{
    // Waits for the next message rather than spinning; a timer's tick is one.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
}

const char* benchPlatformName()
{
    return "Windows (Win32)";
}
