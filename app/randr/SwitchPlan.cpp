// Planning the switch. Mirrors are found by geometry, since RandR records no "same as": a lit
// CRTC whose area on the screen starts at the primary's corner shows the same picture, all of
// it or the part it is large enough for. Outputs further
// right or further down than the primary's right or bottom edge move with that edge, so that an
// extended desktop stays joined to the primary when it changes size.
#include "SwitchPlan.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Works out the layout to arrive at without making a request. The mode search accepts a mode only
// if it is offered by each output of the CRTC, and the planner uses it first for the primary, then
// for its mirrors. The planner edits a copy, moves the neighbours, and sizes the screen last, from
// the footprints that result.
bool offers(const RandrLayout& layout, RandrId outputId, RandrId modeId)
{
    const RandrOutput* output = layout.output(outputId);
    return output && std::find(output->modes.begin(), output->modes.end(), modeId) != output->modes.end();
}

bool offeredByAll(const RandrLayout& layout, const RandrCrtc& crtc, RandrId modeId)
{
    return std::all_of(crtc.outputs.begin(), crtc.outputs.end(),
                       [&](RandrId output) { return offers(layout, output, modeId); });
}

void setMode(RandrCrtc& crtc, const RandrMode& mode)
{
    crtc.mode = mode.id;
    crtc.modeWidth = mode.width;
    crtc.modeHeight = mode.height;
}

} // namespace

const RandrMode* modeCovering(const RandrLayout& layout, const RandrCrtc& crtc, int width, int height)
{
    const bool quarterTurn = (crtc.rotation & (RandrRotation::Left | RandrRotation::Right)) != 0;
    // Modes are listed unturned: to cover 1080x1920 of the screen, a CRTC turned left needs a
    // 1920x1080 mode.
    const int modeWidth = quarterTurn ? height : width;
    const int modeHeight = quarterTurn ? width : height;
    // With no outputs, the all-of test would hold for any mode, and front() below would have
    // nothing to return.
    if (crtc.outputs.empty())
        return nullptr;

    const RandrMode* current = layout.mode(crtc.mode);
    if (current && current->width == modeWidth && current->height == modeHeight
        && offeredByAll(layout, crtc, current->id))
        return current;

    const RandrOutput* first = layout.output(crtc.outputs.front());
    if (!first)
        return nullptr;
    const RandrMode* best = nullptr;
    // The subtraction is done in signed 64 bits, since the rates are unsigned and would wrap. With
    // no known current mode the distance is 0 for all.
    const auto distance = [current](const RandrMode* mode) {
        return current ? std::llabs(std::int64_t(mode->refreshMilliHz) - current->refreshMilliHz) : 0;
    };
    for (const RandrId id : first->modes) {
        const RandrMode* mode = layout.mode(id);
        if (!mode || mode->width != modeWidth || mode->height != modeHeight
            || !offeredByAll(layout, crtc, id))
            continue;
        // The strict comparison keeps the earlier mode on a tie, and so the output's own order of
        // preference. From 60000, a mode at 59940 (60 away) beats one at 75000 (15000 away).
        if (!best || distance(mode) < distance(best))
            best = mode;
    }
    return best;
}

std::optional<RandrLayout> planSwitch(const RandrLayout& now, int width, int height,
                                      bool scalingAllowed)
{
    const RandrCrtc* primary = now.primaryCrtc();
    // A primary under a transform of its own shows something the user arranged on purpose.
    if (!primary || !primary->transform.isIdentity())
        return std::nullopt;
    const RandrMode* primaryMode = modeCovering(now, *primary, width, height);
    if (!primaryMode)
        return std::nullopt;

    RandrLayout target = now;
    const RandrRect before = primary->footprint();
    const int dx = width - before.width;
    const int dy = height - before.height;
    for (RandrCrtc& crtc : target.crtcs) {
        if (!crtc.enabled())
            continue;
        if (crtc.id == primary->id) {
            setMode(crtc, *primaryMode);
            continue;
        }
        const RandrRect area = crtc.footprint();
        // A mirror: the same area, or one of another size from the same corner, as display
        // tools make it when the two outputs have no size in common.
        if (area.x == before.x && area.y == before.y) {
            if (const RandrMode* mode = modeCovering(now, crtc, width, height)) {
                setMode(crtc, *mode);
                crtc.transform = {};
            } else if (scalingAllowed && crtc.rotation == RandrRotation::Normal) {
                crtc.transform = RandrTransform::scaling(crtc.modeWidth, crtc.modeHeight, width, height);
            }
            continue;
        }
        if (area.x >= before.x + before.width)
            crtc.x += dx;
        if (area.y >= before.y + before.height)
            crtc.y += dy;
    }

    int screenWidth = 0;
    int screenHeight = 0;
    for (const RandrCrtc& crtc : target.crtcs) {
        const RandrRect area = crtc.footprint();
        if (crtc.enabled()) {
            screenWidth = std::max(screenWidth, area.x + area.width);
            screenHeight = std::max(screenHeight, area.y + area.height);
        }
    }
    screenWidth = std::max(screenWidth, now.minWidth);
    screenHeight = std::max(screenHeight, now.minHeight);
    if (screenWidth > now.maxWidth || screenHeight > now.maxHeight)
        return std::nullopt;
    if (screenWidth != now.screen.width || screenHeight != now.screen.height) {
        target.screen = {screenWidth, screenHeight,
                         millimetresAtDensity(screenWidth, now.screen.width, now.screen.mmWidth),
                         millimetresAtDensity(screenHeight, now.screen.height, now.screen.mmHeight)};
    }
    return target;
}
