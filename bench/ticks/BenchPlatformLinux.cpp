// The timing benchmark's platform part on Linux: the program's own display-mode choice, and the
// peak resident set from /proc.
#include "BenchPlatform.h"

#include "DisplayModeFactory.h"

#include <fstream>
#include <string>
#include <thread>

std::unique_ptr<DisplayMode> benchDisplayMode()
{
    return createDisplayMode();
}

double benchPeakMemoryMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void benchIdle()
{
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

const char* benchPlatformName()
{
    return "Linux (Qt)";
}
