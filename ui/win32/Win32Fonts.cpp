// The font cache; see Win32Fonts.h.
#include "Win32Fonts.h"

#include <map>
#include <tuple>
#include <vector>

namespace {

using FontKey = std::tuple<Text, int, bool>;

// The map lives inside the function, so it is built on first use and does not depend on the order
// in which static objects start up.
std::map<FontKey, HFONT>& fonts()
{
    static std::map<FontKey, HFONT> cache;
    return cache;
}

// The Cyrillic cuts of bitmap faces that the system keeps in its fonts folder for every code
// page but registers only for its own: on a Western code page "MS Sans Serif" is the Western
// cut alone, and asking it for Cyrillic yields some other face.
constexpr const wchar_t* CyrillicCuts[] = {L"sserifer.fon"};
constexpr UINT CyrillicCodePage = 1251;

// The cuts added for this process, to be removed again at the end.
std::vector<std::wstring>& addedCuts()
{
    static std::vector<std::wstring> files;
    return files;
}
bool s_cutsAdded = false;

// Where the system's code page is not the Cyrillic one, adds the Cyrillic cuts from the
// system's fonts folder to this process's fonts, before the first font is made: the font
// mapper keeps what it once chose for a description, whatever is added later.
void addCyrillicCuts()
{
    if (s_cutsAdded)
        return;
    s_cutsAdded = true;
    if (GetACP() == CyrillicCodePage)
        return;
    wchar_t windows[MAX_PATH] = {};
    const UINT length = GetSystemWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    for (const wchar_t* cut : CyrillicCuts) {
        const std::wstring file = std::wstring(windows) + L"\\Fonts\\" + cut;
        if (GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES &&
            AddFontResourceExW(file.c_str(), FR_PRIVATE, nullptr) > 0)
            addedCuts().push_back(file);
    }
}

HFONT createFont(const Font& font)
{
    addCyrillicCuts();
    // The Cyrillic character set, not the default one: the default follows the system's code
    // page for programs without Unicode, and on a Western one picks the Western bitmap face of
    // "MS Sans Serif", which has no Cyrillic letters and shows every one of ours as a box. Asked
    // for Cyrillic, the font mapper keeps the face where it has Cyrillic and otherwise takes
    // the closest face that has.
    return CreateFontW(-font.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, font.underline ? TRUE : FALSE,
                       FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, toWide(font.family).c_str());
}

} // namespace

HFONT fontFor(const Font& font)
{
    const FontKey key{font.family, font.pixelHeight, font.underline};
    auto it = fonts().find(key);
    if (it != fonts().end())
        return it->second;
    const HFONT made = createFont(font);
    fonts().emplace(key, made);
    return made;
}

void releaseFonts()
{
    for (auto& [key, font] : fonts())
        DeleteObject(font);
    fonts().clear();
    for (const std::wstring& file : addedCuts())
        RemoveFontResourceExW(file.c_str(), FR_PRIVATE, nullptr);
    addedCuts().clear();
    s_cutsAdded = false;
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
