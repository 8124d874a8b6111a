// librsvg draws into a cairo ARGB32 surface, whose pixels are premultiplied native-endian
// words; the rest of the exporter wants straight RGBA bytes, so the conversion happens here.
#include "SvgRenderer.h"

#include "ExportError.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace ArtworkExport {

namespace {

// Loads an SVG with librsvg, compares its declared width, height and viewBox with the expected
// size, draws it with cairo and converts the result to straight RGBA. The size checks come before
// the canvas is created, so a mismatch is reported instead of being scaled away. The deleters tie
// the C objects to unique_ptr, which releases them on every throw as well as on return. The small
// text helpers only serve the error messages.
struct GObjectDeleter { void operator()(gpointer p) const { g_object_unref(p); } };
struct SurfaceDeleter { void operator()(cairo_surface_t *s) const { cairo_surface_destroy(s); } };
struct ContextDeleter { void operator()(cairo_t *c) const { cairo_destroy(c); } };

std::string fileName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string number(double v)
{
    if (v == std::floor(v))
        return std::to_string((long long)v);
    // std::to_string writes six decimals, so 1.5 arrives as "1.500000" and is cut back to "1.5".
    // Whole numbers have returned above, without a decimal point.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}

std::string lengthText(const RsvgLength &length)
{
    switch (length.unit) {
    // librsvg stores percentages as fractions: 0.5 is shown as "50%".
    case RSVG_UNIT_PERCENT: return number(length.length * 100) + "%";
    case RSVG_UNIT_PX: return number(length.length) + "px";
    case RSVG_UNIT_EM: return number(length.length) + "em";
    case RSVG_UNIT_EX: return number(length.length) + "ex";
    case RSVG_UNIT_IN: return number(length.length) + "in";
    case RSVG_UNIT_CM: return number(length.length) + "cm";
    case RSVG_UNIT_MM: return number(length.length) + "mm";
    case RSVG_UNIT_PT: return number(length.length) + "pt";
    case RSVG_UNIT_PC: return number(length.length) + "pc";
    }
    return number(length.length) + " in an unknown unit";
}

void checkLength(const std::string &who, const char *attribute, gboolean present, const RsvgLength &length,
                 int expected)
{
    if (!present)
        throw ExportError(who + ": SVG size: the <svg> element has no " + attribute + " attribute; it must be "
                          + std::to_string(expected) + "px");
    // The unit has to be px even where another would come to the same size: "1in" equals 96px at
    // 96 dpi but is refused for a 96-pixel picture.
    if (length.unit != RSVG_UNIT_PX || length.length != expected)
        throw ExportError(who + ": SVG size: " + attribute + " is " + lengthText(length) + ", the picture's "
                          + attribute + " is " + std::to_string(expected) + "px");
}

} // namespace

RgbaImage renderSvg(const std::string &pictureName, const std::string &svgPath, int width, int height)
{
    const std::string who = pictureName + ": " + fileName(svgPath);
    GError *error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectDeleter> handle(rsvg_handle_new_from_file(svgPath.c_str(), &error));
    if (!handle) {
        // The message is copied before g_clear_error frees it. That call also resets the pointer
        // to null.
        const std::string why = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw ExportError(who + ": cannot read the SVG: " + why);
    }
    // CSS defines an inch as 96 px, so physical units inside the drawing, such as mm or pt,
    // resolve to their CSS sizes.
    rsvg_handle_set_dpi(handle.get(), 96.0);

    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w {}, h {};
    RsvgRectangle viewBox {};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    checkLength(who, "width", hasWidth, w, width);
    checkLength(who, "height", hasHeight, h, height);
    if (!hasViewBox)
        throw ExportError(who + ": SVG size: the <svg> element has no viewBox; it must be \"0 0 " + std::to_string(width)
                          + " " + std::to_string(height) + "\"");
    if (viewBox.x != 0 || viewBox.y != 0 || viewBox.width != width || viewBox.height != height)
        throw ExportError(who + ": SVG size: viewBox is \"" + number(viewBox.x) + " " + number(viewBox.y) + " "
                          + number(viewBox.width) + " " + number(viewBox.height) + "\", it must be \"0 0 "
                          + std::to_string(width) + " " + std::to_string(height) + "\"");

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // cairo reports a failed creation through the surface's status, not through a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw ExportError(who + ": cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
    {
        // The inner block ends the drawing context before the pixels are read. The viewport equals
        // the size checked above, which keeps the scale at 1:1.
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        const RsvgRectangle viewport { 0, 0, double(width), double(height) };
        if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
            const std::string why = error ? error->message : "unknown error";
            g_clear_error(&error);
            throw ExportError(who + ": cannot render the SVG: " + why);
        }
    }
    // cairo requires a flush before the surface's memory is read directly, so that pending drawing
    // has reached it.
    cairo_surface_flush(surface.get());

    RgbaImage image { width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4) };
    const unsigned char *data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Rows are found by cairo's stride, which may exceed width * 4. Reading whole 32-bit words
        // keeps the shifts below right on either byte order.
        const auto *row = reinterpret_cast<const std::uint32_t *>(data + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            std::uint8_t *out = image.pixel(x, y);
            // A fully transparent pixel has no colour to recover, and the division below would be
            // by zero.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Undoes the premultiplication; adding a / 2 rounds to nearest. With alpha 128, a
            // stored 64 gives (16320 + 64) / 128 = 128. The cap at 255 keeps a component larger
            // than its alpha from wrapping around in the byte.
            const auto straight = [a](unsigned premultiplied) {
                return std::uint8_t(std::min(255u, (premultiplied * 255 + a / 2) / a));
            };
            out[0] = straight((argb >> 16) & 0xff);
            out[1] = straight((argb >> 8) & 0xff);
            out[2] = straight(argb & 0xff);
            out[3] = std::uint8_t(a);
        }
    }
    return image;
}

} // namespace ArtworkExport
