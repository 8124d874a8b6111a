// Going from one display configuration to another through RandR requests, in an order that
// keeps every lit CRTC inside the screen at every step: the screen first grows to hold both the
// old and the new configuration, then the CRTCs change, then the screen takes its final size.
// The server refuses a CRTC that would stick out of the screen, and a request that turned an
// output off to make room would blank a projector in front of a class.
#pragma once

#include "RandrLayout.h"

#include <optional>
#include <vector>

// The requests the switch and the restore make: the Xlib connection implements them, the tests
// fake them. Each change request reports whether the server carried it out.
class RandrConnection {
public:
    virtual ~RandrConnection() = default;

    virtual std::optional<RandrLayout> readLayout() = 0;
    virtual bool setScreenSize(const RandrScreen& screen) = 0;
    // Takes effect with the CRTC's next configuration.
    virtual bool setCrtcTransform(RandrId crtc, const RandrTransform& transform) = 0;
    virtual bool setCrtcConfig(const RandrCrtc& crtc) = 0;
    virtual bool setPrimary(RandrId output) = 0;
    // Holds every other client off between reading a configuration and changing it.
    virtual void grabServer() = 0;
    virtual void ungrabServer() = 0;
};

class ServerGrab {
public:
    explicit ServerGrab(RandrConnection& connection) : m_connection(connection)
    {
        m_connection.grabServer();
    }
    ~ServerGrab() { m_connection.ungrabServer(); }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    RandrConnection& m_connection;
};

struct RandrRequest {
    enum class Kind { ScreenSize, CrtcTransform, CrtcConfig, Primary };
    Kind kind = Kind::ScreenSize;
    RandrScreen screen;     // ScreenSize
    RandrCrtc crtc;         // CrtcTransform (id, transform), CrtcConfig
    RandrId output = 0;     // Primary
};

// The requests that take `from` to `to`, in order: the transforms that change (they wait for
// their CRTC's next configuration), the screen grown to hold both, the CRTCs to be turned off,
// the CRTCs that change, the screen at its final size, the primary output. Nothing for what is
// already as wanted; CRTCs that `to` does not name are left as they are.
std::vector<RandrRequest> transitionRequests(const RandrLayout& from, const RandrLayout& to);

enum class TransitionResult { Done, TransformRefused, Failed };

// Makes the requests in order. With stopOnRefusedTransform, a refused transform ends it before
// anything visible has changed, with the transforms already set put back (the caller then plans
// without one); otherwise every request is made whatever happened to the ones before.
TransitionResult applyTransition(RandrConnection& connection, const RandrLayout& from,
                                 const RandrLayout& to, bool stopOnRefusedTransform);

// Under a server grab, reads the configuration and puts back what the program changed from
// `saved` where it still stands as `left` (see planRestore).
bool restoreConfiguration(RandrConnection& connection, const RandrLayout& saved,
                          const RandrLayout& left);
