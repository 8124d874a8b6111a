// Finding and decoding the built-in pictures, straight into our bitmaps. GIFs go through our
// giflib decoder and the shared composition, JPEGs through Qt's image reader at full size.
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
#include <QImageReader>

namespace {

const QString kResourceDir = QStringLiteral(":/images");

// Leaves the target untouched when there is no failure, so callers judge success by the returned
// optional and not by the text.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// A JPEG starts with the marker FF D8, followed by the FF of the next marker. The length is tested
// first, so shorter input gives false, and the casts matter where char is signed: there 0xff would
// compare as -1.
bool isJpeg(const QByteArray& bytes)
{
    return bytes.size() >= 3 && quint8(bytes[0]) == 0xff && quint8(bytes[1]) == 0xd8 && quint8(bytes[2]) == 0xff;
}

std::optional<Picture> decodeJpeg(const QByteArray& bytes, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    // The size comes from the header, so an oversized photo is refused before read() allocates its
    // pixels. If the header gives no size, QSize is invalid (-1 x -1); the limit is then passed
    // over and read() supplies the reason.
    if (const Text tooLarge = photoSizeRefusal({size.width(), size.height()}); size.isValid() && !tooLarge.empty()) {
        setError(error, QString::fromStdString(tooLarge));
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        setError(error, QStringLiteral("the JPEG data cannot be decoded: %1").arg(reader.errorString()));
        return std::nullopt;
    }
    // A photo has no transparent index: both forms are the same opaque pixels.
    const Bitmap pixels = toBitmap(image.convertToFormat(QImage::Format_RGB32));
    return Picture{pixels, false, pixels};
}

std::optional<DecodedGif> decodeGifOrFail(const QByteArray& bytes, QString* error)
{
    GifDecodeResult result = decodeGif(bytes);
    if (!result.gif) {
        setError(error, result.error);
        return std::nullopt;
    }
    // stillPicture takes the first frame without a fallback, so a GIF without images has to stop
    // here.
    if (result.gif->frames.empty()) {
        setError(error, QStringLiteral("the GIF file holds no image"));
        return std::nullopt;
    }
    return std::move(result.gif);
}

// Shared by stills and animations; T follows from the decoder passed in. A failure is reported
// with the resource path in front, as in ":/images/name.gif: the file is truncated".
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

} // namespace

std::optional<Picture> decodeEmbeddedPicture(const QString& name, QString* error)
{
    return decodeEmbedded(name, error, &decodePicture);
}

std::optional<FrameSequence> decodeEmbeddedFrames(const QString& name, QString* error)
{
    return decodeEmbedded(name, error, &decodeFrames);
}

// The content decides, not the suffix: whatever lacks the JPEG signature goes to the GIF decoder,
// and its refusal becomes the reason.
std::optional<Picture> decodePicture(const QByteArray& bytes, QString* error)
{
    if (isJpeg(bytes))
        return decodeJpeg(bytes, error);
    const std::optional<DecodedGif> gif = decodeGifOrFail(bytes, error);
    if (!gif)
        return std::nullopt;
    return stillPicture(toIndexedGif(*gif));
}

std::optional<FrameSequence> decodeFrames(const QByteArray& bytes, QString* error)
{
    const std::optional<DecodedGif> gif = decodeGifOrFail(bytes, error);
    if (!gif)
        return std::nullopt;
    return frameSequence(toIndexedGif(*gif));
}

// The order of the suffixes is the precedence: when a name exists as both .gif and .jpg, the GIF
// is used.
QString embeddedPicturePath(const QString& name)
{
    for (const char* suffix : {".gif", ".jpg"}) {
        const QString path = kResourceDir + QLatin1Char('/') + name + QLatin1String(suffix);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

// A missing file and one that cannot be opened both give empty bytes; embeddedPicturePath tells
// the two apart.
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

QStringList embeddedPictureNames()
{
    QStringList names;
    const QFileInfoList files = QDir(kResourceDir).entryInfoList({QStringLiteral("*.gif"), QStringLiteral("*.jpg")},
                                                               QDir::Files, QDir::Name);
    // Only the last suffix is removed, so "a.b.gif" is listed as "a.b", which embeddedPicturePath
    // can find again. A name stored in both formats is listed twice.
    for (const QFileInfo& file : files)
        names.append(file.completeBaseName());
    return names;
}
