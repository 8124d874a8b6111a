// The font cache; see Win32Fonts.h.
#include "Win32Fonts.h"

#include <map>
#include <tuple>

namespace {

using FontKey = std::tuple<Text, int, bool>;

// The map lives inside the function, so it is built on first use and does not depend on the order
// in which static objects start up.
std::map<FontKey, HFONT>& fonts()
{
    static std::map<FontKey, HFONT> cache;
    return cache;
}

} // namespace

HFONT fontFor(const Font& font)
{
    // Two descriptions share a handle when family, height and underline all match; a difference in
    // one of them makes a second font.
    const FontKey key{font.family, font.pixelHeight, font.underline};
    auto it = fonts().find(key);
    if (it != fonts().end())
        return it->second;
    const HFONT made = CreateFontW(-font.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE,
                                   font.underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, toWide(font.family).c_str());
    fonts().emplace(key, made);
    return made;
}

void releaseFonts()
{
    for (auto& [key, font] : fonts())
        DeleteObject(font);
    // Emptied so that a later fontFor() makes a new font instead of returning a deleted handle.
    fonts().clear();
}

Size textExtent(const Font& font, const Text& text)
{
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, fontFor(font));
    const std::wstring wide = toWide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
    // An empty text is 0 wide but still one line high, taken from the font's metrics.
    if (wide.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        size.cy = metrics.tmHeight;
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {size.cx, size.cy};
}
