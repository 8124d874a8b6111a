// Off-screen composition of a surface and its pictures; see Win32Surface.h.
//
// The pictures are blended into the buffer by us rather than by AlphaBlend: our bitmaps are
// premultiplied 0xAARRGGBB, which is the 32-bit BGRA of a top-down DIB section in memory, so the
// buffer's own pixels can take them directly, with no GDI bitmap per picture or per sprite frame,
// and with the same source-over arithmetic as the Linux build.
#include "Win32Surface.h"

#include "Control.h"
#include "GraphicControl.h"
#include "RepaintAreas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct BackBuffer {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ original = nullptr;
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

BackBuffer s_buffer;

struct Surface {
    HWND hwnd;
    const Control* owner;
    SurfaceDecoration decoration;
    RepaintAreas changed;
};

// A few windows: the form and its panels.
std::vector<Surface> s_surfaces;

Surface* surfaceOf(HWND hwnd)
{
    for (Surface& surface : s_surfaces) {
        if (surface.hwnd == hwnd)
            return &surface;
    }
    return nullptr;
}

void releaseBuffer()
{
    if (s_buffer.dc) {
        SelectObject(s_buffer.dc, s_buffer.original);
        DeleteObject(s_buffer.bitmap);
        DeleteDC(s_buffer.dc);
    }
    s_buffer = {};
}

// The buffer at least width x height; grown, never shrunk, so that it is made a few times only.
BackBuffer* bufferFor(int width, int height)
{
    if (s_buffer.dc && s_buffer.width >= width && s_buffer.height >= height)
        return &s_buffer;
    const int w = std::max(width, s_buffer.width);
    const int h = std::max(height, s_buffer.height);
    releaseBuffer();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h; // top-down, rows as our bitmaps store them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) {
        DeleteObject(bitmap);
        return nullptr;
    }
    s_buffer.dc = dc;
    s_buffer.bitmap = bitmap;
    s_buffer.original = SelectObject(s_buffer.dc, bitmap);
    s_buffer.pixels = static_cast<std::uint32_t*>(bits);
    s_buffer.width = w;
    s_buffer.height = h;
    return &s_buffer;
}

// x * a / 255 for each of the four 8-bit channels at once, rounded as Qt rounds it.
inline std::uint32_t byteMul(std::uint32_t x, std::uint32_t a)
{
    std::uint32_t t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

// Source over, premultiplied: the picture at (left, top) of the surface onto the buffer whose
// first pixel is the surface's point origin, only within clip.
void blend(const BackBuffer& buffer, POINT origin, const RECT& clip, const Bitmap& bitmap,
           int left, int top)
{
    const int x0 = std::max<int>(clip.left, left);
    const int y0 = std::max<int>(clip.top, top);
    const int x1 = std::min<int>(clip.right, left + bitmap.width());
    const int y1 = std::min<int>(clip.bottom, top + bitmap.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const bool opaque = !bitmap.hasAlpha();
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* source =
            bitmap.pixels() + std::size_t(y - top) * std::size_t(bitmap.width()) + (x0 - left);
        std::uint32_t* target = buffer.pixels
            + std::size_t(y - origin.y) * std::size_t(buffer.width) + (x0 - origin.x);
        if (opaque) {
            std::copy(source, source + (x1 - x0), target);
            continue;
        }
        for (int x = x0; x < x1; ++x, ++source, ++target) {
            const std::uint32_t alpha = *source >> 24;
            if (alpha == 0xff)
                *target = *source;
            else if (alpha != 0)
                *target = *source + byteMul(*target, 0xff - alpha);
        }
    }
}

void compose(HWND hwnd, HDC target, const RECT& area, const Control& owner,
             const SurfaceDecoration& decoration)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    BackBuffer* buffer = bufferFor(width, height);
    if (!buffer)
        return;
    // The buffer's origin is the area's top-left corner: everything is drawn in the window's
    // client coordinates.
    SetViewportOrgEx(buffer->dc, -area.left, -area.top, nullptr);
    FillRect(buffer->dc, &area, GetSysColorBrush(COLOR_WINDOW));
    RECT client;
    GetClientRect(hwnd, &client);
    if (decoration) {
        const int saved = SaveDC(buffer->dc);
        IntersectClipRect(buffer->dc, area.left, area.top, area.right, area.bottom);
        decoration(buffer->dc, client, area);
        RestoreDC(buffer->dc, saved);
    }
    GdiFlush();
    RECT clipped;
    IntersectRect(&clipped, &area, &client);
    for (const Control* child : owner.children()) {
        const auto* graphic = dynamic_cast<const GraphicControl*>(child);
        if (!graphic || !graphic->visible() || graphic->bitmap().isNull())
            continue;
        blend(*buffer, {area.left, area.top}, clipped, graphic->bitmap(), graphic->left(),
              graphic->top());
    }
    BitBlt(target, area.left, area.top, width, height, buffer->dc, area.left, area.top, SRCCOPY);
    SetViewportOrgEx(buffer->dc, 0, 0, nullptr);
}

void paintChangedAreas(Surface& surface)
{
    if (surface.changed.empty())
        return;
    const std::vector<RECT> areas = surface.changed.take();
    // A hidden window is painted whole by the system when it is shown.
    if (!IsWindowVisible(surface.hwnd))
        return;
    RECT client;
    GetClientRect(surface.hwnd, &client);
    HDC dc = GetDC(surface.hwnd);
    if (!dc)
        return;
    for (const RECT& area : areas) {
        RECT clipped;
        if (IntersectRect(&clipped, &area, &client))
            compose(surface.hwnd, dc, clipped, *surface.owner, surface.decoration);
    }
    ReleaseDC(surface.hwnd, dc);
}

} // namespace

void registerSurface(HWND hwnd, const Control& owner, SurfaceDecoration decoration)
{
    if (hwnd && !surfaceOf(hwnd))
        s_surfaces.push_back({hwnd, &owner, std::move(decoration), {}});
}

void unregisterSurface(HWND hwnd)
{
    std::erase_if(s_surfaces, [hwnd](const Surface& surface) { return surface.hwnd == hwnd; });
}

void markChanged(HWND hwnd, const RECT& area)
{
    if (Surface* surface = surfaceOf(hwnd))
        surface->changed.add(area);
    else if (hwnd && !IsRectEmpty(&area))
        InvalidateRect(hwnd, &area, FALSE);
}

void paintChanged(HWND hwnd)
{
    if (Surface* surface = surfaceOf(hwnd))
        paintChangedAreas(*surface);
}

bool paintChangedSurfaces()
{
    bool painted = false;
    for (Surface& surface : s_surfaces) {
        painted = painted || !surface.changed.empty();
        paintChangedAreas(surface);
    }
    return painted;
}

void paintSurface(HWND hwnd, const Control& owner, const SurfaceDecoration& decoration)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    compose(hwnd, dc, paint.rcPaint, owner, decoration);
    EndPaint(hwnd, &paint);
}

void printSurface(HWND hwnd, HDC target, const Control& owner,
                  const SurfaceDecoration& decoration)
{
    RECT area;
    if (GetClipBox(target, &area) == ERROR || IsRectEmpty(&area))
        GetClientRect(hwnd, &area);
    compose(hwnd, target, area, owner, decoration);
}

void releaseSurfaceBuffer()
{
    releaseBuffer();
}
