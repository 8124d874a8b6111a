// The built-in pictures on Windows: the embedded files decoded through the Windows Imaging
// Component and composed by the shared core, each name once (PictureCache.h).
#include "PictureSource.h"

#include "PictureCache.h"
#include "Win32PictureLibrary.h"

namespace {

BuiltInFile findResource(const Text& name)
{
    const Text file = embeddedPictureFile(name);
    return {file, file.empty() ? ByteSpan() : embeddedPictureBytes(name)};
}

} // namespace

std::optional<Picture> builtInPicture(const Text& name, Text* error)
{
    static PictureCache<Picture> cache(&findResource, &decodeStillPicture);
    return cache.get(name, error);
}

std::optional<FrameSequence> builtInAnimation(const Text& name, Text* error)
{
    static PictureCache<FrameSequence> cache(&findResource, &decodeAnimation);
    return cache.get(name, error);
}
