// The switch of the primary output to a size, planned as the configuration to arrive at. The
// primary output's CRTC takes a mode of that size; an output that mirrors it (its area starts at
// the primary's corner, of the same size or not) follows where it offers such a mode, and otherwise keeps showing the primary's picture,
// scaled by a transform when that is allowed or at its own mode with the screen kept large
// enough for it; outputs beside the primary keep their modes and stay beside it. No output is
// lit or turned off.
#pragma once

#include "RandrLayout.h"

#include <optional>

// The configuration after the switch, or nothing when the switch cannot be made (no primary
// output, or it offers no mode of that size). The result may equal `now`.
std::optional<RandrLayout> planSwitch(const RandrLayout& now, int width, int height,
                                      bool scalingAllowed);

// The mode of a CRTC that would make it cover width x height of the screen (its rotation taken
// into account) and that every one of its outputs offers: its own mode if that already fits, else
// the one whose refresh rate is nearest to its current one. Null when there is none.
const RandrMode* modeCovering(const RandrLayout& layout, const RandrCrtc& crtc, int width,
                              int height);
