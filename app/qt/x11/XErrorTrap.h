// Xlib's default reaction to a protocol error ends the process. A request that the server turns
// down, or that names a window another client has just destroyed, must fail alone: while a trap
// is set, errors on its display are counted instead, and errors on any other connection (Qt's)
// go where they went before. Setting and lifting the trap make a round trip, so the requests
// made under it have been carried out, or refused, when it is gone.
#pragma once

struct _XDisplay;

class XErrorTrap {
public:
    explicit XErrorTrap(_XDisplay* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Whether the server has carried out everything asked since the trap was set.
    bool clean();

private:
    _XDisplay* m_display;
    bool m_outermost;
    unsigned long m_errorsBefore = 0;
};
