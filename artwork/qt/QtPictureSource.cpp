// The built-in pictures on Linux: decoded by the picture library (giflib or Qt's JPEG reader,
// then the shared composition) and handed out as our bitmaps. Each name is decoded and
// converted once, past the library's own cache so that the pixels are not held twice; every
// element of that name shares the same pixels.
#include "PictureSource.h"

#include "PictureLibrary.h"
#include "QtTypes.h"

#include <map>

namespace {

template <typename Ours, typename Qts>
std::optional<Ours> convertOnce(std::map<Text, Ours>& converted, const Text& name, Text* error,
                                std::optional<Qts> (*load)(const QString&, QString*), Ours (*convert)(const Qts&))
{
    if (const auto found = converted.find(name); found != converted.end())
        return found->second;
    QString why;
    const std::optional<Qts> loaded = load(toQString(name), &why);
    if (!loaded) {
        if (error)
            *error = toText(why);
        return std::nullopt;
    }
    return converted.emplace(name, convert(*loaded)).first->second;
}

} // namespace

std::optional<Picture> builtInPicture(const Text& name, Text* error)
{
    static std::map<Text, Picture> converted;
    return convertOnce(converted, name, error, &decodeEmbeddedStillPicture, &toPicture);
}

std::optional<FrameSequence> builtInAnimation(const Text& name, Text* error)
{
    static std::map<Text, FrameSequence> converted;
    return convertOnce(converted, name, error, &decodeEmbeddedAnimation, &toFrameSequence);
}
