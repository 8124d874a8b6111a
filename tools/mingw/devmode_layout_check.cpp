// Compile-time checks, against the mingw-w64 Windows headers, of the display-mode request that
// WindowsDisplayMode hands to ChangeDisplaySettingsA: the ANSI record is the platform's
// published 156 bytes with the fields the program fills at their published offsets and
// widths, and the request the program builds (displayModeRequest) holds the published values:
// its size, the width-and-height field mask, the size asked for, and zero everywhere else. A header that laid the record out differently would make the system read the
// size from the wrong bytes and refuse, or switch to a mode nobody asked for, without a word.
// Nothing here runs: the file only compiles, or stops the build at the first wrong row.

// The program's request builder, and with it <windows.h> as the program includes it.
#include "WindowsDisplayModeRequest.h"

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

struct FieldPlace {
    std::size_t offset;
    std::size_t size;
    std::size_t publishedOffset;
    std::size_t publishedSize;
};

// offsetof and sizeof need the member's name, hence the macro.
#define VEDARIS_DEVMODE_FIELD(field, publishedOffset, publishedSize)                              \
    FieldPlace { offsetof(DEVMODEA, field), sizeof(DEVMODEA::field), publishedOffset, publishedSize }

// The published layout of the ANSI record: a 32-byte device name, two 16-bit versions, then
// the fields below; the pixel sizes follow the printer/display union, the 16-bit colour and
// duplex fields, the 32-byte form name and the 16-bit logical pixels.
constexpr FieldPlace kPublishedLayout[] = {
    VEDARIS_DEVMODE_FIELD(dmSize, 36, 2),
    VEDARIS_DEVMODE_FIELD(dmDriverExtra, 38, 2),
    VEDARIS_DEVMODE_FIELD(dmFields, 40, 4),
    VEDARIS_DEVMODE_FIELD(dmBitsPerPel, 104, 4),
    VEDARIS_DEVMODE_FIELD(dmPelsWidth, 108, 4),
    VEDARIS_DEVMODE_FIELD(dmPelsHeight, 112, 4),
};

#undef VEDARIS_DEVMODE_FIELD

// One instantiation per row, so that a failure names the row (Row = n) in the diagnostic.
template<std::size_t Row>
constexpr bool fieldAtPublishedPlace()
{
    constexpr FieldPlace field = kPublishedLayout[Row];
    static_assert(field.offset == field.publishedOffset,
                  "a DEVMODEA field is not at its published offset");
    static_assert(field.size == field.publishedSize,
                  "a DEVMODEA field does not have its published width");
    return true;
}

template<std::size_t... Rows>
constexpr bool allFieldsAtPublishedPlaces(std::index_sequence<Rows...>)
{
    return (fieldAtPublishedPlace<Rows>() && ...);
}

static_assert(allFieldsAtPublishedPlaces(
    std::make_index_sequence<std::size(kPublishedLayout)>()));

static_assert(sizeof(DEVMODEA) == 156, "DEVMODEA is not the published 156-byte record");

// The program stores sizeof(DEVMODEA) into the 16-bit dmSize: it must arrive as 156.
static_assert(static_cast<decltype(DEVMODEA::dmSize)>(sizeof(DEVMODEA)) == 156,
              "dmSize does not receive 156");

// The program asks for the width and the height only: DM_PELSWIDTH | DM_PELSHEIGHT, which the
// platform publishes as 0x180000, stored into the 32-bit dmFields.
static_assert(DM_PELSWIDTH == 0x00080000 && DM_PELSHEIGHT == 0x00100000,
              "the pixel-size field bits are not the published ones");
static_assert(static_cast<decltype(DEVMODEA::dmFields)>(DM_PELSWIDTH | DM_PELSHEIGHT) == 0x180000,
              "dmFields does not receive 0x180000");

// The requested size arrives as 16 bits and is widened with zeros into the unsigned 32-bit
// pixel fields.
static_assert(std::is_unsigned_v<decltype(DEVMODEA::dmPelsWidth)>
                  && std::is_unsigned_v<decltype(DEVMODEA::dmPelsHeight)>,
              "the pixel-size fields are not unsigned");

// The request the program builds, evaluated by the compiler: what it stores, not how.
constexpr DEVMODEA kRequest = displayModeRequest(1600, 900);
static_assert(kRequest.dmSize == 156, "the request does not carry its size 156");
static_assert(kRequest.dmFields == 0x180000, "the request does not name width and height only");
static_assert(kRequest.dmPelsWidth == 1600 && kRequest.dmPelsHeight == 900,
              "the request does not carry the size asked for");
static_assert(displayModeRequest(65535, 65535).dmPelsWidth == 65535,
              "the 16-bit width is not widened with zeros");
static_assert(kRequest.dmDriverExtra == 0 && kRequest.dmBitsPerPel == 0
                  && kRequest.dmDisplayFrequency == 0 && kRequest.dmSpecVersion == 0
                  && kRequest.dmDriverVersion == 0 && kRequest.dmDeviceName[0] == 0
                  && kRequest.dmFormName[0] == 0 && kRequest.dmLogPixels == 0,
              "the request names more than the width and the height");

// The ANSI call takes the ANSI record and a 32-bit flags word, whatever UNICODE says.
static_assert(std::is_same_v<decltype(&ChangeDisplaySettingsA), LONG(WINAPI *)(DEVMODEA *, DWORD)>,
              "ChangeDisplaySettingsA does not take (DEVMODEA *, DWORD)");

} // namespace
