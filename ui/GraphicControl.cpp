// The drawing-only control; see GraphicControl.h.
#include "GraphicControl.h"

#include "NativeControl.h"

// Starts at zero size and takes its extent from each picture it is given.
GraphicControl::GraphicControl(Control* parent, Text name, Point position, bool visible)
    : Control(parent, std::move(name), {position.x, position.y, 0, 0}, visible)
{
    attachNative(backend::createGraphic(*this));
}

void GraphicControl::setBitmap(const Bitmap& bitmap)
{
    // Stored first, since a changed size notifies the native control at once; an equal size
    // notifies nothing.
    m_bitmap = bitmap;
    setBounds({left(), top(), bitmap.width(), bitmap.height()});
}

void GraphicControl::repaintNow()
{
    native()->repaintNow();
}
