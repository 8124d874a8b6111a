// Finding and decoding the built-in pictures. GIFs go through our giflib decoder, JPEGs through
// Qt's image reader at full size. Results are kept per name for the lifetime of the process:
// the pictures never change while the program runs.
#include "PictureLibrary.h"

#include "FrameComposer.h"
#include "GifDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace {

const QString kResourceDir = QStringLiteral(":/images");

// Callers may pass null when they do not want the reason.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Tests the size first, so that shorter data is never indexed out of range; it then goes the GIF
// way and fails there.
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
    // The size comes from the header, before any pixels are decoded. The product is taken in 64
    // bits, since 50000 x 50000 already exceeds an int. When the header gives no valid size,
    // read() below decides.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxGifPixels) {
        setError(error, QStringLiteral("the JPEG picture of %1 x %2 pixels is too large")
                            .arg(size.width()).arg(size.height()));
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        setError(error, QStringLiteral("the JPEG data cannot be decoded: %1").arg(reader.errorString()));
        return std::nullopt;
    }
    StillPicture picture;
    picture.image = image.convertToFormat(QImage::Format_RGB32);
    // RGB32 has no alpha, so both forms are the same picture; QImage shares the pixels between
    // them.
    picture.opaque = picture.image;
    return picture;
}

// The full rectangle of a still GIF: its frame in table colours on black where the frame does
// not reach (the pictures we ship always cover their screen).
QImage opaqueFrame(const DecodedGif& gif)
{
    QImage canvas(gif.screen, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const GifFrame& frame = gif.frames.front();
    if (!frame.indices.isNull()) {
        QPainter painter(&canvas);
        // Converting the indices looks each one up in the colour table, and RGB32 drops the alpha,
        // so the transparent index appears in its table colour.
        painter.drawImage(frame.rect.topLeft(), frame.indices.convertToFormat(QImage::Format_RGB32));
    }
    return canvas;
}

// Success guarantees at least one frame; opaqueFrame() and decodeStillPicture() call front()
// relying on it.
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
    // The explicit move is needed because a member of a local variable is not moved on return by
    // itself, and the frames would be copied.
    return std::move(result.gif);
}

template <typename T>
struct Loaded {
    std::optional<T> value;
    QString error;
};

// Looks the name up in the cache and decodes only on the first request. Failures are stored like
// successes, so a missing or broken picture is not tried again and gives the same error each time.
template <typename T>
std::optional<T> loadOnce(QHash<QString, Loaded<T>>& cache, const QString& name, QString* error,
                          std::optional<T> (*decode)(const QByteArray&, QString*))
{
    auto found = cache.find(name);
    if (found == cache.end()) {
        Loaded<T> loaded;
        const QString path = embeddedPicturePath(name);
        if (path.isEmpty()) {
            loaded.error = QStringLiteral("no picture named %1 is built into the program").arg(name);
        } else {
            QString reason;
            // A file that cannot be opened arrives here as empty bytes, so its failure is reported
            // by the decoder, with the path put in front.
            loaded.value = decode(embeddedPictureBytes(name), &reason);
            if (!loaded.value)
                loaded.error = QStringLiteral("%1: %2").arg(path, reason);
        }
        found = cache.insert(name, loaded);
    }
    // Also runs on success, where it clears the caller's string of any earlier message.
    setError(error, found->error);
    return found->value;
}

} // namespace

// The format is chosen by the content, not by the file's suffix.
std::optional<StillPicture> decodeStillPicture(const QByteArray& bytes, QString* error)
{
    if (isJpeg(bytes))
        return decodeJpeg(bytes, error);
    const std::optional<DecodedGif> gif = decodeGifOrFail(bytes, error);
    if (!gif)
        return std::nullopt;
    StillPicture picture;
    // Index 0 is a valid transparent index; only a negative one means none.
    picture.hasTransparentIndex = gif->frames.front().transparentIndex >= 0;
    picture.opaque = opaqueFrame(*gif);
    // composeFrame() starts from a transparent canvas, so what the frame does not cover stays
    // transparent. Without a transparent index the opaque form serves for both, with black there
    // instead.
    picture.image = picture.hasTransparentIndex ? composeFrame(*gif, 0) : picture.opaque;
    return picture;
}

// Frame i of composed stays for durationsMs[i]; both lists are filled from the same frames in the
// same order.
std::optional<Animation> decodeAnimation(const QByteArray& bytes, QString* error)
{
    const std::optional<DecodedGif> gif = decodeGifOrFail(bytes, error);
    if (!gif)
        return std::nullopt;
    Animation animation;
    animation.screen = gif->screen;
    animation.composed = composeFrames(*gif);
    animation.durationsMs.reserve(gif->frames.size());
    for (const GifFrame& frame : gif->frames)
        animation.durationsMs.push_back(frameDurationMs(frame));
    return animation;
}

QString embeddedPicturePath(const QString& name)
{
    // The order matters: when a name exists with both suffixes, the GIF wins.
    for (const char* suffix : {".gif", ".jpg"}) {
        const QString path = kResourceDir + QLatin1Char('/') + name + QLatin1String(suffix);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

// Empty bytes mean either that no such picture exists or that it could not be opened;
// embeddedPicturePath() tells the two apart.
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
    // Each result type has its own cache, so a name asked for both as a still and as an animation
    // is decoded once for each.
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
