// The picture element: a drawing-only control showing one of the two forms of its picture.
#include "PictureElement.h"

#include "NativeControl.h"
#include "PictureSource.h"

namespace {

// Turns a failure into a warning and an empty Picture, so that the constructor below needs no
// failure path.
Picture builtInOrEmpty(const Text& name)
{
    Text error;
    std::optional<Picture> picture = builtInPicture(name, &error);
    if (!picture)
        backend::warn("Picture " + name + " cannot be shown: " + error);
    return picture.value_or(Picture{});
}

} // namespace

// The name is copied, not moved, because builtInOrEmpty() reads it in the same argument list,
// where the order of evaluation is open.
PictureElement::PictureElement(Control* parent, Text name, int left, int top,
                               PictureOptions options)
    : PictureElement(parent, name, builtInOrEmpty(name), left, top, options)
{
}

PictureElement::PictureElement(Control* parent, Text name, const Picture& picture, int left,
                               int top, PictureOptions options)
    : GraphicControl(parent, std::move(name), {left, top}, options.visible)
    , m_transparent(options.transparent)
{
    // Chosen once, here. Without a transparent index the opaque form is shown, though
    // transparent() still returns true.
    setBitmap(picture.drawn(m_transparent));
}
