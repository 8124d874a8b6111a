// The RandR 1.2+ requests of the switch and the restore on an Xlib connection of our own: the
// program's, and the guardian's after the program has died. A protocol error (a request the
// server turns down, a CRTC that vanished) fails that one request and never ends the process.
#pragma once

#include "LayoutTransition.h"

#include <memory>
#include <string>

struct _XDisplay;
struct _XRRScreenResources;

class XRandrConnection final : public RandrConnection {
public:
    // A connection to the named display (the default one for null), or null when it cannot be
    // reached or its RandR is older than 1.2.
    static std::unique_ptr<XRandrConnection> open(const char* displayName);
    ~XRandrConnection() override;

    XRandrConnection(const XRandrConnection&) = delete;
    XRandrConnection& operator=(const XRandrConnection&) = delete;

    // The display's name as Xlib resolved it, for another process to connect to the same one.
    std::string displayName() const;
    // XWayland: its outputs belong to the Wayland compositor, whatever RandR accepts.
    bool isXWayland();

    std::optional<RandrLayout> readLayout() override;
    bool setScreenSize(const RandrScreen& screen) override;
    bool setCrtcTransform(RandrId crtc, const RandrTransform& transform) override;
    bool setCrtcConfig(const RandrCrtc& crtc) override;
    bool setPrimary(RandrId output) override;
    void grabServer() override;
    void ungrabServer() override;

private:
    XRandrConnection(_XDisplay* display, int minorVersion);
    void takeScreenChanges();

    _XDisplay* m_display = nullptr;
    int m_minorVersion = 2;
    unsigned long m_root = 0;
    _XRRScreenResources* m_resources = nullptr;
};
