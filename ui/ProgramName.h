// What the task bar calls the program on both platforms: its file's name, cut at the first full
// stop, with every letter after the first in lower case and the first as it is ("vedaris" for
// vedaris.exe or /usr/bin/vedaris, "Vedaris" for VEDARIS.EXE, "Ведарис" for ВЕДАРИС.EXE).
#pragma once

#include "Geometry.h"

Text taskBarName(const char* programPath);
