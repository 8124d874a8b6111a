// The order of the requests between two configurations, and making them.
#include "LayoutTransition.h"

#include "RestorePlan.h"

#include <algorithm>

namespace {

// Compares two layouts, turns the difference into an ordered list of requests, and plays that list
// through a RandrConnection. Planning touches no server, while applyTransition makes the requests
// and gathers their outcomes. restoreConfiguration joins the two under a server grab, with a fresh
// reading as the starting point.
RandrRequest screenRequest(const RandrScreen& screen)
{
    RandrRequest request;
    request.kind = RandrRequest::Kind::ScreenSize;
    request.screen = screen;
    return request;
}

RandrRequest crtcRequest(RandrRequest::Kind kind, const RandrCrtc& crtc)
{
    RandrRequest request;
    request.kind = kind;
    request.crtc = crtc;
    return request;
}

} // namespace

std::vector<RandrRequest> transitionRequests(const RandrLayout& from, const RandrLayout& to)
{
    std::vector<const RandrCrtc*> changed;
    for (const RandrCrtc& wanted : to.crtcs) {
        const RandrCrtc* now = from.crtc(wanted.id);
        // CRTCs unknown to `from` are dropped here, which is why the later from.crtc(id) lookups
        // are dereferenced without a null test. The pointers refer into `to.crtcs`.
        if (now && !now->sameConfiguration(wanted))
            changed.push_back(&wanted);
    }

    std::vector<RandrRequest> requests;
    for (const RandrCrtc* wanted : changed) {
        if (wanted->enabled() && wanted->transform != from.crtc(wanted->id)->transform)
            requests.push_back(crtcRequest(RandrRequest::Kind::CrtcTransform, *wanted));
    }

    RandrScreen screen = from.screen;
    const int unionWidth = std::max(from.screen.width, to.screen.width);
    const int unionHeight = std::max(from.screen.height, to.screen.height);
    if (unionWidth != from.screen.width || unionHeight != from.screen.height) {
        // From 1920x1080 to 1280x1440 the union is 1920x1440, which is neither size, so an interim
        // screen is sent at the old density. Growing to 3840x2160 makes the union the target
        // itself, and one request does for both.
        if (unionWidth == to.screen.width && unionHeight == to.screen.height) {
            screen = to.screen;
        } else {
            screen = {unionWidth, unionHeight,
                      millimetresAtDensity(unionWidth, from.screen.width, from.screen.mmWidth),
                      millimetresAtDensity(unionHeight, from.screen.height, from.screen.mmHeight)};
        }
        requests.push_back(screenRequest(screen));
    }

    // Turning CRTCs off first releases their outputs for the CRTCs configured next, which may take
    // them over.
    for (const RandrCrtc* wanted : changed) {
        if (!wanted->enabled())
            requests.push_back(crtcRequest(RandrRequest::Kind::CrtcConfig, *wanted));
    }
    for (const RandrCrtc* wanted : changed) {
        if (wanted->enabled())
            requests.push_back(crtcRequest(RandrRequest::Kind::CrtcConfig, *wanted));
    }

    // `screen` holds the size last asked for, so this covers shrinking, leaving an interim size,
    // and a change in millimetres alone.
    if (screen != to.screen)
        requests.push_back(screenRequest(to.screen));

    if (to.primary != from.primary) {
        RandrRequest request;
        request.kind = RandrRequest::Kind::Primary;
        request.output = to.primary;
        requests.push_back(request);
    }
    return requests;
}

TransitionResult applyTransition(RandrConnection& connection, const RandrLayout& from,
                                 const RandrLayout& to, bool stopOnRefusedTransform)
{
    std::vector<RandrId> transformed;
    bool allDone = true;
    for (const RandrRequest& request : transitionRequests(from, to)) {
        bool done = false;
        switch (request.kind) {
        case RandrRequest::Kind::CrtcTransform:
            done = connection.setCrtcTransform(request.crtc.id, request.crtc.transform);
            if (!done && stopOnRefusedTransform) {
                // Transforms head the list, so only pending transforms exist at this point; each
                // accepted one is set back to its value in `from`.
                for (const RandrId id : transformed)
                    connection.setCrtcTransform(id, from.crtc(id)->transform);
                return TransitionResult::TransformRefused;
            }
            if (done)
                transformed.push_back(request.crtc.id);
            break;
        case RandrRequest::Kind::ScreenSize:
            done = connection.setScreenSize(request.screen);
            break;
        case RandrRequest::Kind::CrtcConfig:
            done = connection.setCrtcConfig(request.crtc);
            break;
        case RandrRequest::Kind::Primary:
            done = connection.setPrimary(request.output);
            break;
        }
        // One failure sticks, but the remaining requests are still made.
        allDone = allDone && done;
    }
    return allDone ? TransitionResult::Done : TransitionResult::Failed;
}

bool restoreConfiguration(RandrConnection& connection, const RandrLayout& saved,
                          const RandrLayout& left)
{
    // Taken before the reading and released on return, so the plan cannot go stale while it is
    // carried out.
    const ServerGrab grab(connection);
    const std::optional<RandrLayout> now = connection.readLayout();
    return now
        && applyTransition(connection, *now, planRestore(*now, saved, left), false)
        == TransitionResult::Done;
}
