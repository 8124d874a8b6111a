// What the task bar calls the program on both platforms: its file's name, cut at the first full
// stop, with only its first letter in capitals ("Vedaris" for vedaris.exe or /usr/bin/vedaris).
// Letters beyond ASCII keep their case.
#pragma once

#include "Geometry.h"

Text taskBarName(const char* programPath);
