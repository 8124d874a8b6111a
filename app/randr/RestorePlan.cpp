// Planning the restore CRTC by CRTC. A CRTC is the unit the program changes, and RandR names
// the outputs it drives, so "still as the program left it" is its mode, place, rotation,
// transform and outputs all unchanged: an output moved to another port shows as another set of
// outputs on the CRTC, an output turned off as a CRTC without a mode.
#include "RestorePlan.h"

#include <algorithm>

namespace {

bool offeredByAll(const RandrLayout& layout, const RandrCrtc& crtc)
{
    return layout.mode(crtc.mode)
        && std::all_of(crtc.outputs.begin(), crtc.outputs.end(), [&](RandrId id) {
               const RandrOutput* output = layout.output(id);
               return output && std::find(output->modes.begin(), output->modes.end(), crtc.mode) != output->modes.end();
           });
}

bool restorable(const RandrLayout& now, const RandrCrtc& current, const RandrCrtc* saved,
                const RandrCrtc* left)
{
    if (!saved || !left || saved->sameConfiguration(*left) || !current.sameConfiguration(*left))
        return false;
    return !saved->enabled() || offeredByAll(now, *saved);
}

bool outputExists(const RandrLayout& layout, RandrId id)
{
    return id == 0 || layout.output(id);
}

} // namespace

RandrLayout planRestore(const RandrLayout& now, const RandrLayout& saved, const RandrLayout& left)
{
    RandrLayout target = now;
    for (RandrCrtc& crtc : target.crtcs) {
        const RandrCrtc* before = saved.crtc(crtc.id);
        if (restorable(now, crtc, before, left.crtc(crtc.id))) {
            crtc = *before;
            if (const RandrMode* mode = now.mode(crtc.mode)) {
                crtc.modeWidth = mode->width;
                crtc.modeHeight = mode->height;
            }
        }
    }
    if (now.primary == left.primary && saved.primary != left.primary && outputExists(now, saved.primary))
        target.primary = saved.primary;

    int width = 0;
    int height = 0;
    for (const RandrCrtc& crtc : target.crtcs) {
        if (!crtc.enabled())
            continue;
        const RandrRect area = crtc.footprint();
        width = std::max(width, area.x + area.width);
        height = std::max(height, area.y + area.height);
    }
    width = std::clamp(width, now.minWidth, std::max(now.minWidth, now.maxWidth));
    height = std::clamp(height, now.minHeight, std::max(now.minHeight, now.maxHeight));
    if (width == saved.screen.width && height == saved.screen.height) {
        target.screen = saved.screen;
    } else if (width != now.screen.width || height != now.screen.height) {
        target.screen = {width, height,
                         millimetresAtDensity(width, saved.screen.width, saved.screen.mmWidth),
                         millimetresAtDensity(height, saved.screen.height, saved.screen.mmHeight)};
    }
    return target;
}
