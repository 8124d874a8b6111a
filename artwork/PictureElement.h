// A still picture placed on a scene panel or on the window: drawn one to one at its natural
// size, with the GIF's transparent index honoured only when asked for, and stacked among its
// siblings in creation order like every other control.
#pragma once

#include "GraphicControl.h"
#include "PictureData.h"

// How an element starts, named at each creation: {.transparent = true, .visible = false}.
struct PictureOptions {
    // The GIF's transparent pixels let the parent and earlier siblings show through.
    bool transparent = false;
    // Its Visible flag.
    bool visible = true;
};

class PictureElement : public GraphicControl {
public:
    // Shows the built-in picture of that name. A picture that is missing or cannot be decoded
    // is reported as a warning and leaves an element of size 0.
    PictureElement(Control* parent, Text name, int left, int top, PictureOptions options);
    // Shows a picture decoded elsewhere (tests, benchmarks).
    PictureElement(Control* parent, Text name, const Picture& picture, int left, int top,
                   PictureOptions options);

    bool transparent() const { return m_transparent; }

private:
    bool m_transparent;
};
