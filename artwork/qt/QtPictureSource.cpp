// The built-in pictures on Linux: the embedded files decoded by the picture library (giflib or
// Qt's JPEG reader, then the shared composition) straight into our bitmaps. Each name is decoded
// once, its failure too; every element of that name shares the same pixels.
#include "PictureSource.h"

#include "OncePerName.h"
#include "PictureLibrary.h"
#include "QtTypes.h"

namespace {

template <typename T>
auto decodeBuiltIn(std::optional<T> (*decode)(const QString&, QString*))
{
    return [decode](const Text& name, Text* error) -> std::optional<T> {
        QString why;
        std::optional<T> value = decode(toQString(name), &why);
        if (!value)
            *error = toText(why);
        return value;
    };
}

} // namespace

std::optional<Picture> builtInPicture(const Text& name, Text* error)
{
    static OncePerName<Picture> pictures;
    return pictures.get(name, error, decodeBuiltIn(&decodeEmbeddedPicture));
}

std::optional<FrameSequence> builtInAnimation(const Text& name, Text* error)
{
    static OncePerName<FrameSequence> animations;
    return animations.get(name, error, decodeBuiltIn(&decodeEmbeddedFrames));
}
