// The built-in pictures on Linux: the embedded files decoded by the picture library (giflib or
// Qt's JPEG reader, then the shared composition) straight into our bitmaps, each name once
// (PictureCache.h).
#include "PictureSource.h"

#include "PictureCache.h"
#include "PictureLibrary.h"
#include "QtTypes.h"

namespace {

BuiltInFile findResource(const Text& name)
{
    // The cache decodes a file right after finding it, so the bytes of the last one found are
    // all that need to stay.
    static QByteArray lastFound;
    const QString path = embeddedPicturePath(toQString(name));
    if (path.isEmpty())
        return {};
    lastFound = embeddedPictureBytes(toQString(name));
    return {toText(path), {reinterpret_cast<const std::uint8_t*>(lastFound.constData()),
                           std::size_t(lastFound.size())}};
}

template <typename T>
std::optional<T> decodeWith(std::optional<T> (*decode)(const QByteArray&, QString*),
                            std::span<const std::uint8_t> bytes, Text* error)
{
    QString why;
    std::optional<T> value = decode(
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
        &why);
    if (!value)
        *error = toText(why);
    return value;
}

std::optional<Picture> decodeStill(std::span<const std::uint8_t> bytes, Text* error)
{
    return decodeWith(&decodePicture, bytes, error);
}

std::optional<FrameSequence> decodeAnimation(std::span<const std::uint8_t> bytes, Text* error)
{
    return decodeWith(&decodeFrames, bytes, error);
}

} // namespace

std::optional<Picture> builtInPicture(const Text& name, Text* error)
{
    static PictureCache<Picture> cache(&findResource, &decodeStill);
    return cache.get(name, error);
}

std::optional<FrameSequence> builtInAnimation(const Text& name, Text* error)
{
    static PictureCache<FrameSequence> cache(&findResource, &decodeAnimation);
    return cache.get(name, error);
}
