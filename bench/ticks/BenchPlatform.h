// What the timing benchmark needs from the platform beyond the toolkit layer: the real display
// switch, the process's peak memory, and a short wait between event processings.
#pragma once

#include "DisplayMode.h"

#include <memory>

std::unique_ptr<DisplayMode> benchDisplayMode();
double benchPeakMemoryMb();
void benchIdle();
const char* benchPlatformName();
