// The configuration to arrive at when the program ends: what the program itself changed goes
// back, and only where it still stands as the program left it; everything else keeps what it
// is now. A projector switched on during the lesson stays lit, one unplugged or moved to another
// port is not brought back, and an output the teacher gave another mode keeps it. The program
// and the guardian both end through this one plan.
#pragma once

#include "RandrLayout.h"

// `saved`: the configuration before the first switch; `left`: as the program last left it;
// `now`: as it is at the end. A CRTC whose saved and left configurations differ (the program
// changed it) takes its saved one again if it is now exactly as left and its outputs still offer
// the saved mode. The primary output goes back likewise. The screen takes the bounding box of the
// CRTCs lit in the result (within the server's limits): the saved size and millimetres when that
// box is the saved size, else the density of the saved screen.
RandrLayout planRestore(const RandrLayout& now, const RandrLayout& saved, const RandrLayout& left);
