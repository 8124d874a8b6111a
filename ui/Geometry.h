// The toolkit layer's own value types: text, points, sizes, rectangles, colours and fonts. The
// form and the scenes name only these, never a Qt or Win32 type, so that they compile unchanged
// for every backend.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

// Text is UTF-8, as the sources are written.
using Text = std::string;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Size size() const { return {width, height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// Colours that the system's colour scheme decides (DarkShadow: the dark edge of 3-D controls).
enum class SystemColour { WindowText, DarkShadow };

// A text's colour: the scheme's or a fixed one.
using TextColour = std::variant<SystemColour, Colour>;

// A font asked for by family name at a character height in pixels, as the window was laid out.
// Where a family is missing, the backend picks its stand-in.
struct Font {
    Text family;
    int pixelHeight = 11;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};
