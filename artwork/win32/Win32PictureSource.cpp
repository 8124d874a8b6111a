// The built-in pictures on Windows: the embedded files decoded through the Windows Imaging
// Component and composed by the shared core. Each name is decoded once, its failure too; every
// element of that name shares the same pixels.
#include "PictureSource.h"

#include "OncePerName.h"
#include "Win32PictureLibrary.h"

namespace {

template <typename T>
auto decodeEmbedded(std::optional<T> (*decode)(ByteSpan, Text*))
{
    return [decode](const Text& name, Text* error) -> std::optional<T> {
        const Text file = embeddedPictureFile(name);
        if (file.empty()) {
            *error = "no picture named " + name + " is built into the program";
            return std::nullopt;
        }
        Text reason;
        std::optional<T> value = decode(embeddedPictureBytes(name), &reason);
        if (!value)
            *error = file + ": " + reason;
        return value;
    };
}

} // namespace

std::optional<Picture> builtInPicture(const Text& name, Text* error)
{
    static OncePerName<Picture> pictures;
    return pictures.get(name, error, decodeEmbedded(&decodeStillPicture));
}

std::optional<FrameSequence> builtInAnimation(const Text& name, Text* error)
{
    static OncePerName<FrameSequence> animations;
    return animations.get(name, error, decodeEmbedded(&decodeAnimation));
}
