// Finding and decoding the built-in pictures. GIFs go through our giflib decoder and the shared
// composition, JPEGs through Qt's image reader at full size. Results are kept per name for the
// lifetime of the process: the pictures never change while the program runs.
#include "PictureLibrary.h"

#include "FrameComposer.h"
#include "GifDecoder.h"
#include "PictureBuilding.h"
#include "PictureLimits.h"
#include "QtTypes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace {

const QString kResourceDir = QStringLiteral(":/images");

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool isJpeg(const QByteArray& bytes)
{
    return bytes.size() >= 3 && quint8(bytes[0]) == 0xff && quint8(bytes[1]) == 0xd8 && quint8(bytes[2]) == 0xff;
}

std::optional<StillPicture> decodeJpeg(const QByteArray& bytes, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (const Text tooLarge = photoSizeRefusal({size.width(), size.height()}); size.isValid() && !tooLarge.empty()) {
        setError(error, QString::fromStdString(tooLarge));
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        setError(error, QStringLiteral("the JPEG data cannot be decoded: %1").arg(reader.errorString()));
        return std::nullopt;
    }
    StillPicture picture;
    picture.image = image.convertToFormat(QImage::Format_RGB32);
    picture.opaque = picture.image;
    return picture;
}

std::optional<DecodedGif> decodeGifOrFail(const QByteArray& bytes, QString* error)
{
    GifDecodeResult result = decodeGif(bytes);
    if (!result.gif) {
        setError(error, result.error);
        return std::nullopt;
    }
    if (result.gif->frames.empty()) {
        setError(error, QStringLiteral("the GIF file holds no image"));
        return std::nullopt;
    }
    return std::move(result.gif);
}

template <typename T>
std::optional<T> decodeEmbedded(const QString& name, QString* error,
                                std::optional<T> (*decode)(const QByteArray&, QString*))
{
    const QString path = embeddedPicturePath(name);
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no picture named %1 is built into the program").arg(name));
        return std::nullopt;
    }
    QString reason;
    std::optional<T> value = decode(embeddedPictureBytes(name), &reason);
    if (!value)
        setError(error, QStringLiteral("%1: %2").arg(path, reason));
    return value;
}

template <typename T>
struct Loaded {
    std::optional<T> value;
    QString error;
};

template <typename T>
std::optional<T> loadOnce(QHash<QString, Loaded<T>>& cache, const QString& name, QString* error,
                          std::optional<T> (*decode)(const QByteArray&, QString*))
{
    auto found = cache.find(name);
    if (found == cache.end()) {
        Loaded<T> loaded;
        loaded.value = decodeEmbedded(name, &loaded.error, decode);
        found = cache.insert(name, loaded);
    }
    setError(error, found->error);
    return found->value;
}

} // namespace

std::optional<StillPicture> decodeEmbeddedStillPicture(const QString& name, QString* error)
{
    return decodeEmbedded(name, error, &decodeStillPicture);
}

std::optional<Animation> decodeEmbeddedAnimation(const QString& name, QString* error)
{
    return decodeEmbedded(name, error, &decodeAnimation);
}

std::optional<StillPicture> decodeStillPicture(const QByteArray& bytes, QString* error)
{
    if (isJpeg(bytes))
        return decodeJpeg(bytes, error);
    const std::optional<DecodedGif> gif = decodeGifOrFail(bytes, error);
    if (!gif)
        return std::nullopt;
    const Picture built = stillPicture(toIndexedGif(*gif));
    StillPicture picture;
    picture.hasTransparentIndex = built.hasTransparentIndex;
    picture.opaque = toQImage(built.opaque).convertToFormat(QImage::Format_RGB32);
    picture.image = picture.hasTransparentIndex ? toQImage(built.image).copy() : picture.opaque;
    return picture;
}

std::optional<Animation> decodeAnimation(const QByteArray& bytes, QString* error)
{
    const std::optional<DecodedGif> gif = decodeGifOrFail(bytes, error);
    if (!gif)
        return std::nullopt;
    const FrameSequence built = frameSequence(toIndexedGif(*gif));
    Animation animation;
    animation.screen = gif->screen;
    for (const Bitmap& frame : built.frames)
        animation.composed.push_back(toQImage(frame).copy());
    animation.durationsMs = built.durationsMs;
    return animation;
}

Picture toPicture(const StillPicture& picture)
{
    const Bitmap opaque = toBitmap(picture.opaque);
    return {picture.hasTransparentIndex ? toBitmap(picture.image) : opaque, picture.hasTransparentIndex, opaque};
}

FrameSequence toFrameSequence(const Animation& animation)
{
    FrameSequence sequence{{animation.screen.width(), animation.screen.height()}, {}, animation.durationsMs};
    for (const QImage& frame : animation.composed)
        sequence.frames.push_back(toBitmap(frame));
    return sequence;
}

QString embeddedPicturePath(const QString& name)
{
    for (const char* suffix : {".gif", ".jpg"}) {
        const QString path = kResourceDir + QLatin1Char('/') + name + QLatin1String(suffix);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QByteArray embeddedPictureBytes(const QString& name)
{
    const QString path = embeddedPicturePath(name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::optional<StillPicture> loadStillPicture(const QString& name, QString* error)
{
    static QHash<QString, Loaded<StillPicture>> cache;
    return loadOnce(cache, name, error, &decodeStillPicture);
}

std::optional<Animation> loadAnimation(const QString& name, QString* error)
{
    static QHash<QString, Loaded<Animation>> cache;
    return loadOnce(cache, name, error, &decodeAnimation);
}

QStringList embeddedPictureNames()
{
    QStringList names;
    const QFileInfoList files = QDir(kResourceDir).entryInfoList({QStringLiteral("*.gif"), QStringLiteral("*.jpg")},
                                                               QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        names.append(file.completeBaseName());
    return names;
}
