// Asking the window manager for the frame it will give the window; see FrameExtents.h. The request
// goes out on Qt's own connection, and the answer is read back from the window's property while
// the window is still unmapped: a window manager answers at once, or not at all.
#include "FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// Resolves the window's root and the two atoms, checks that the window manager supports the
// request, sends it, then reads the answer property over and over until it is well formed or the
// time is up. Each helper makes one blocking round trip and turns a failed reply into an empty
// result: no atom, no root, false or no margins. The replies are allocated by xcb with malloc, so
// the smart pointer alias releases them with free.
template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Asked of the server through the window's geometry, so the root is right on a display with
// several screens too.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the running window manager says it answers the request (its _NET_SUPPORTED list).
bool requestSupported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0,
                                                4096),
                               nullptr),
        &std::free);
    // A property that is not set still brings a reply, with type None and format 0, so the null
    // test alone would not catch it.
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property,
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32
        || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // The property's order is left, right, top, bottom.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4 in the
    // property becomes left 1, top 30, right 2, bottom 4.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

} // namespace

std::optional<QMargins> announcedFrameExtents(QWidget* window, std::chrono::milliseconds wait)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, which gives the request an id to
    // name before the first show.
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    // Without this test, a window manager that ignores the request would cost the caller the full
    // wait.
    if (root == XCB_WINDOW_NONE || !requestSupported(connection, root, request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent to the root with the substructure masks because the window manager listens there; the
    // window meant is named inside the message.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Read before the clock is checked, so even a wait of zero gets one look. The calling
        // thread is blocked between looks.
        if (const std::optional<QMargins> margins = frameExtents(connection, id, extents))
            return margins;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
