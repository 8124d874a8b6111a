// The built-in pictures in the browser: the files of artwork/images compiled into the program
// byte for byte (EmbeddedPictures.h, written at configure time), a GIF read by our own reader,
// a JPEG decoded by the browser, both composed by the shared core, each name once
// (PictureCache.h).
#include "PictureSource.h"

#include "BrowserJpeg.h"
#include "EmbeddedPictures.h"
#include "PictureBuilding.h"
#include "PictureCache.h"

namespace {

std::optional<Picture> decodeStill(ByteSpan bytes, Text* error)
{
    if (isJpeg(bytes)) {
        const std::optional<Bitmap> pixels = decodeJpeg(bytes, error);
        if (!pixels)
            return std::nullopt;
        return photoPicture(*pixels);
    }
    const std::optional<IndexedGif> gif = readGif(bytes, error);
    if (!gif)
        return std::nullopt;
    return stillPicture(*gif);
}

std::optional<FrameSequence> decodeAnimation(ByteSpan bytes, Text* error)
{
    const std::optional<IndexedGif> gif = readGif(bytes, error);
    if (!gif)
        return std::nullopt;
    return frameSequence(*gif);
}

BuiltInFile findEmbedded(const Text& name)
{
    const EmbeddedPicture* file = embeddedPicture(name);
    return file ? BuiltInFile{file->fileName, file->bytes} : BuiltInFile{};
}

} // namespace

std::optional<Picture> builtInPicture(const Text& name, Text* error)
{
    static PictureCache<Picture> cache(&findEmbedded, &decodeStill);
    return cache.get(name, error);
}

std::optional<FrameSequence> builtInAnimation(const Text& name, Text* error)
{
    static PictureCache<FrameSequence> cache(&findEmbedded, &decodeAnimation);
    return cache.get(name, error);
}
