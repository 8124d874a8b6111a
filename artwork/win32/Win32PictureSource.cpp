// The built-in pictures on Windows: the embedded files decoded through the Windows Imaging
// Component and composed by the shared core. Each name is decoded once, its failure too; every
// element of that name shares the same pixels.
#include "PictureSource.h"

#include "Win32PictureLibrary.h"

#include <map>

namespace {

template <typename T>
struct Loaded {
    std::optional<T> value;
    Text error;
};

template <typename T>
std::optional<T> loadOnce(std::map<Text, Loaded<T>>& cache, const Text& name, Text* error,
                          std::optional<T> (*decode)(ByteSpan, Text*))
{
    auto found = cache.find(name);
    if (found == cache.end()) {
        Loaded<T> loaded;
        const Text file = embeddedPictureFile(name);
        if (file.empty()) {
            loaded.error = "no picture named " + name + " is built into the program";
        } else {
            Text reason;
            loaded.value = decode(embeddedPictureBytes(name), &reason);
            if (!loaded.value)
                loaded.error = file + ": " + reason;
        }
        found = cache.emplace(name, std::move(loaded)).first;
    }
    if (error)
        *error = found->second.error;
    return found->second.value;
}

} // namespace

std::optional<Picture> builtInPicture(const Text& name, Text* error)
{
    static std::map<Text, Loaded<Picture>> cache;
    return loadOnce(cache, name, error, &decodeStillPicture);
}

std::optional<FrameSequence> builtInAnimation(const Text& name, Text* error)
{
    static std::map<Text, Loaded<FrameSequence>> cache;
    return loadOnce(cache, name, error, &decodeAnimation);
}
