// A control that only draws a picture: no focus, no mouse (clicks go to what lies under it). Its
// picture is drawn one to one at its top-left corner; transparent pixels let the parent and the
// earlier siblings show through. The picture element and the sprite are made of it.
#pragma once

#include "Bitmap.h"
#include "Control.h"

class GraphicControl : public Control {
public:
    GraphicControl(Control* parent, Text name, Point position, bool visible);

    const Bitmap& bitmap() const { return m_bitmap; }
    // Shows another picture; the control takes its size.
    void setBitmap(const Bitmap& bitmap);
    // Paints the control as it is now, before returning.
    void repaintNow();

private:
    Bitmap m_bitmap;
};
