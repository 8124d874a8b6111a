// The display configuration as RandR 1.2+ describes it (the screen, its CRTCs, outputs and
// modes), in plain C++ types: the planning of the switch and of its restore works on these, so
// that it can be tested without an X server, and the configuration to put back travels in their
// text form to the process that restores it if the program dies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An X resource id: a CRTC, an output or a mode. 0 is None.
using RandrId = std::uint32_t;

// Rotation and reflection bits, with the values of the RandR protocol.
namespace RandrRotation {
inline constexpr std::uint16_t Normal = 1;
inline constexpr std::uint16_t Left = 2;
inline constexpr std::uint16_t Inverted = 4;
inline constexpr std::uint16_t Right = 8;
inline constexpr std::uint16_t ReflectX = 16;
inline constexpr std::uint16_t ReflectY = 32;
} // namespace RandrRotation

struct RandrRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const RandrRect&, const RandrRect&) = default;
};

struct RandrMode {
    RandrId id = 0;
    int width = 0;
    int height = 0;
    std::uint32_t refreshMilliHz = 0;
};

// What a CRTC applies between its mode and the screen: a 3 x 3 matrix in 16.16 fixed point,
// row by row, mapping the CRTC's pixels to the screen's, and the filter that samples them.
struct RandrTransform {
    static constexpr std::int32_t One = 0x10000;
    std::array<std::int32_t, 9> matrix{One, 0, 0, 0, One, 0, 0, 0, One};
    std::string filter;

    bool isIdentity() const;
    // Shows a fromWidth x fromHeight mode over toWidth x toHeight of the screen, the scale
    // rounded down so that the area it covers is never larger than asked.
    static RandrTransform scaling(int fromWidth, int fromHeight, int toWidth, int toHeight);
    friend bool operator==(const RandrTransform&, const RandrTransform&) = default;
};

struct RandrCrtc {
    RandrId id = 0;
    int x = 0;
    int y = 0;
    RandrId mode = 0; // None: the CRTC is off
    int modeWidth = 0;
    int modeHeight = 0;
    std::uint16_t rotation = RandrRotation::Normal;
    RandrTransform transform;
    std::vector<RandrId> outputs;

    bool enabled() const { return mode != 0; }
    // The part of the screen it shows: its mode turned by the rotation and mapped through the
    // transform, at its position.
    RandrRect footprint() const;
    // Same mode, position, rotation, transform and outputs (in any order).
    bool sameConfiguration(const RandrCrtc& other) const;
};

struct RandrOutput {
    RandrId id = 0;
    std::string name;
    RandrId crtc = 0;
    std::vector<RandrId> modes; // the modes it offers, the preferred ones first
};

struct RandrScreen {
    int width = 0;
    int height = 0;
    int mmWidth = 0;
    int mmHeight = 0;
    friend bool operator==(const RandrScreen&, const RandrScreen&) = default;
};

struct RandrLayout {
    RandrScreen screen;
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 32767;
    int maxHeight = 32767;
    RandrId primary = 0;
    std::vector<RandrCrtc> crtcs;
    std::vector<RandrOutput> outputs;
    std::vector<RandrMode> modes;

    const RandrCrtc* crtc(RandrId id) const;
    RandrCrtc* crtc(RandrId id);
    const RandrOutput* output(RandrId id) const;
    const RandrMode* mode(RandrId id) const;
    // The CRTC that shows the primary output or, when there is none (or it is off), the
    // computer's own panel, or else the first lit CRTC at the screen's origin: a projector
    // placed left of the panel must not be taken for the teacher's screen. Null when none exists.
    const RandrCrtc* primaryCrtc() const;
    // The output is a computer's built-in panel, by its connector's name (eDP, LVDS, DSI).
    bool isBuiltInPanel(RandrId output) const;
};

// Millimetres for a new pixel size at the density of the old one (96 dpi when it has none): a
// screen keeps its density when it changes size.
int millimetresAtDensity(int pixels, int oldPixels, int oldMillimetres);

// The configuration that is put back at the end (the screen, the primary output and every CRTC),
// as text, and read back; outputs and modes are not part of it.
std::string serialiseConfiguration(const RandrLayout& layout);
std::optional<RandrLayout> parseConfiguration(std::string_view text);
