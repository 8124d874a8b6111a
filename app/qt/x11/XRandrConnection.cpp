// RandR 1.2+ through Xlib. Every request is followed by a round trip, so that its outcome is
// known before the next one is made: the order of the requests is what keeps the outputs lit.
// The screen's size in millimetres is only sent in events, so the connection listens for screen
// changes and takes them in before every reading.
#include "XRandrConnection.h"

#include "XErrorTrap.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Copies the server's screen, modes, outputs and CRTCs into a plain RandrLayout and sends changes
// back as single requests. readLayout also replaces m_resources, the server's resource list, which
// setCrtcConfig needs, so a CRTC change relies on an earlier reading or makes one itself. Readings
// and change requests run under an XErrorTrap, whose clean() turns a protocol error into an empty
// or false result. m_minorVersion gates the calls that came with RandR 1.3: primary output and
// CRTC transforms.
std::uint32_t refreshMilliHz(const XRRModeInfo& mode)
{
    // The rate is the pixel clock over the pixels in a frame: 148500000 Hz with totals of 2200 by
    // 1125 gives 60000 mHz. Double scan draws each line twice; interlace sends half the lines in
    // each field, so its result is the field rate.
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan)
        lines *= 2;
    if (mode.modeFlags & RR_Interlace)
        lines /= 2;
    if (mode.hTotal == 0 || lines == 0)
        return 0;
    // The 1000.0 makes the product a double before it can overflow an integer, and adding 0.5
    // makes the truncating cast round to nearest.
    return static_cast<std::uint32_t>(mode.dotClock * 1000.0 / (mode.hTotal * lines) + 0.5);
}

} // namespace

std::unique_ptr<XRandrConnection> XRandrConnection::open(const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // No object owns the display yet, so a rejected server's connection has to be closed here by
    // hand.
    if (!XRRQueryExtension(display, &eventBase, &errorBase)
        || !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 2)) {
        XCloseDisplay(display);
        return nullptr;
    }
    // Only the minor number is kept, so a later major version is stored as 99: a 2.0 server would
    // otherwise fail the tests for "at least 3".
    return std::unique_ptr<XRandrConnection>(new XRandrConnection(display, major > 1 ? 99 : minor));
}

XRandrConnection::XRandrConnection(Display* display, int minorVersion)
    : m_display(display)
    , m_minorVersion(minorVersion)
    , m_root(DefaultRootWindow(display))
{
    // Without this selection no screen-change events arrive, and takeScreenChanges would have
    // nothing to refresh Xlib's millimetres from.
    XRRSelectInput(m_display, m_root, RRScreenChangeNotifyMask);
}

XRandrConnection::~XRandrConnection()
{
    if (m_resources)
        XRRFreeScreenResources(m_resources);
    XCloseDisplay(m_display);
}

std::string XRandrConnection::displayName() const
{
    return XDisplayString(m_display);
}

bool XRandrConnection::isXWayland()
{
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    if (XQueryExtension(m_display, "XWAYLAND", &opcode, &eventBase, &errorBase))
        return true;
    // Older XWayland servers have no extension of their own but name their outputs so.
    const std::optional<RandrLayout> layout = readLayout();
    // A failed reading counts as not XWayland.
    return layout && std::any_of(layout->outputs.begin(), layout->outputs.end(), [](const RandrOutput& o) {
               return std::string_view(o.name).starts_with("XWAYLAND");
           });
}

void XRandrConnection::takeScreenChanges()
{
    // The round trip brings in events the server has already sent, so XPending sees them; False
    // keeps them in the queue, where True would throw them away.
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // This updates Xlib's own copy of the screen size, which DisplayWidthMM and
        // DisplayHeightMM read in readLayout.
        XRRUpdateConfiguration(&event);
    }
}

std::optional<RandrLayout> XRandrConnection::readLayout()
{
    XErrorTrap trap(m_display);
    takeScreenChanges();
    // The "Current" variant returns what the server already knows and does not make it probe the
    // outputs again.
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(m_display, m_root);
    if (!resources)
        return std::nullopt;
    // The old list is let go only once a new one is in hand, so a failed fetch leaves
    // setCrtcConfig with the last one.
    if (m_resources)
        XRRFreeScreenResources(m_resources);
    m_resources = resources;

    RandrLayout layout;
    const int screen = DefaultScreen(m_display);
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // The pixel size is asked of the server itself; the geometry reply has no millimetres, so
    // those come from Xlib's refreshed copy.
    XGetGeometry(m_display, m_root, &root, &x, &y, &width, &height, &border, &depth);
    layout.screen = {static_cast<int>(width), static_cast<int>(height),
                     DisplayWidthMM(m_display, screen), DisplayHeightMM(m_display, screen)};
    XRRGetScreenSizeRange(m_display, m_root, &layout.minWidth, &layout.minHeight,
                          &layout.maxWidth, &layout.maxHeight);
    if (m_minorVersion >= 3)
        layout.primary = XRRGetOutputPrimary(m_display, m_root);

    // Modes are gathered before the CRTCs because the CRTC loop looks up each mode's size in
    // layout.modes. A CRTC without a mode finds none and keeps its default size.
    for (int i = 0; i < resources->nmode; ++i) {
        const XRRModeInfo& mode = resources->modes[i];
        layout.modes.push_back({static_cast<RandrId>(mode.id), static_cast<int>(mode.width),
                                static_cast<int>(mode.height), refreshMilliHz(mode)});
    }
    for (int i = 0; i < resources->noutput; ++i) {
        XRROutputInfo* info = XRRGetOutputInfo(m_display, resources, resources->outputs[i]);
        if (!info)
            continue;
        RandrOutput output;
        output.id = static_cast<RandrId>(resources->outputs[i]);
        output.name.assign(info->name, static_cast<std::size_t>(info->nameLen));
        output.crtc = static_cast<RandrId>(info->crtc);
        output.modes.assign(info->modes, info->modes + info->nmode);
        layout.outputs.push_back(std::move(output));
        XRRFreeOutputInfo(info);
    }
    for (int i = 0; i < resources->ncrtc; ++i) {
        const RRCrtc id = resources->crtcs[i];
        XRRCrtcInfo* info = XRRGetCrtcInfo(m_display, resources, id);
        if (!info)
            continue;
        RandrCrtc crtc;
        crtc.id = static_cast<RandrId>(id);
        crtc.x = info->x;
        crtc.y = info->y;
        crtc.mode = static_cast<RandrId>(info->mode);
        crtc.rotation = info->rotation;
        crtc.outputs.assign(info->outputs, info->outputs + info->noutput);
        if (const RandrMode* mode = layout.mode(crtc.mode)) {
            crtc.modeWidth = mode->width;
            crtc.modeHeight = mode->height;
        }
        XRRFreeCrtcInfo(info);
        XRRCrtcTransformAttributes* attributes = nullptr;
        if (m_minorVersion >= 3 && XRRGetCrtcTransform(m_display, id, &attributes) && attributes) {
            for (int row = 0; row < 3; ++row) {
                // The 3 by 3 matrix is stored flat, row by row: row 1, column 2 goes to index 5.
                // setCrtcTransform unpacks it the same way.
                for (int column = 0; column < 3; ++column)
                    crtc.transform.matrix[row * 3 + column] = attributes->currentTransform.matrix[row][column];
            }
            crtc.transform.filter = attributes->currentFilter ? attributes->currentFilter : "";
            XFree(attributes);
        }
        layout.crtcs.push_back(std::move(crtc));
    }
    // One error anywhere voids the whole reading, so callers never plan from a half-filled layout.
    if (!trap.clean())
        return std::nullopt;
    return layout;
}

bool XRandrConnection::setScreenSize(const RandrScreen& screen)
{
    XErrorTrap trap(m_display);
    XRRSetScreenSize(m_display, m_root, screen.width, screen.height, screen.mmWidth, screen.mmHeight);
    return trap.clean();
}

bool XRandrConnection::setCrtcTransform(RandrId crtc, const RandrTransform& transform)
{
    // Before 1.3 there are no transforms, so asking for the identity is already fulfilled and
    // anything else is refused.
    if (m_minorVersion < 3)
        return transform.isIdentity();
    XErrorTrap trap(m_display);
    XTransform matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            matrix.matrix[row][column] = transform.matrix[row * 3 + column];
    }
    XRRSetCrtcTransform(m_display, crtc, &matrix, transform.filter.c_str(), nullptr, 0);
    return trap.clean();
}

bool XRandrConnection::setCrtcConfig(const RandrCrtc& crtc)
{
    if (!m_resources && !readLayout())
        return false;
    XErrorTrap trap(m_display);
    std::vector<RROutput> outputs;
    // A CRTC being turned off is sent with no outputs and normal rotation, whatever the record
    // still lists.
    if (crtc.enabled())
        outputs.assign(crtc.outputs.begin(), crtc.outputs.end());
    const Status status = XRRSetCrtcConfig(
        m_display, m_resources, crtc.id, CurrentTime, crtc.x, crtc.y, crtc.mode,
        crtc.enabled() ? crtc.rotation : RandrRotation::Normal, outputs.data(),
        static_cast<int>(outputs.size()));
    // A refusal can come as a protocol error or as a status in an ordinary reply, so both are
    // checked.
    return trap.clean() && status == RRSetConfigSuccess;
}

bool XRandrConnection::setPrimary(RandrId output)
{
    if (m_minorVersion < 3)
        return output == 0;
    XErrorTrap trap(m_display);
    XRRSetOutputPrimary(m_display, m_root, output);
    return trap.clean();
}

void XRandrConnection::grabServer()
{
    XGrabServer(m_display);
    // The grab sits in Xlib's buffer until flushed; the round trip makes it hold before the caller
    // reads anything.
    XSync(m_display, False);
}

void XRandrConnection::ungrabServer()
{
    XUngrabServer(m_display);
    // Without the flush, other clients would stay blocked until this connection next sent
    // something.
    XSync(m_display, False);
}
