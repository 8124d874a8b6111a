// Reads a GIF with giflib (DGifOpen on a memory buffer, then DGifSlurp) and converts its images
// into GifFrame records. Before giflib allocates anything the block structure is walked once to
// refuse absurd sizes (the same refusal as on Windows, with giflib's own rules added); afterwards
// every frame is clipped to the logical screen and every colour index outside the table becomes
// a transparent pixel in the frame's own pixels. The shared composition checks the indices and
// rectangles again, as it must for the Windows decoder.
#include "GifDecoder.h"

#include "PictureLimits.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct MemoryReader {
    const QByteArray* bytes = nullptr;
    qsizetype position = 0;
};

int readFromMemory(GifFileType* file, GifByteType* buffer, int length)
{
    auto* reader = static_cast<MemoryReader*>(file->UserData);
    const qsizetype available = reader->bytes->size() - reader->position;
    const qsizetype count = std::clamp<qsizetype>(available, 0, length);
    std::memcpy(buffer, reader->bytes->constData() + reader->position, size_t(count));
    reader->position += count;
    return int(count);
}

struct GifCloser {
    void operator()(GifFileType* file) const
    {
        int error = 0;
        DGifCloseFile(file, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

int le16(const QByteArray& bytes, qsizetype at)
{
    return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8);
}

// What giflib would answer with a misleading "truncated" or no reason at all: an empty image and
// an impossible LZW code size. A structure that breaks off is left to giflib, which reports it.
Text giflibImageRule(int number, const GifImageLayout& image)
{
    if (image.size.isEmpty())
        return QStringLiteral("image %1 is empty (%2 x %3 pixels)")
            .arg(number).arg(image.size.width).arg(image.size.height).toStdString();
    if (image.lzwMinimumCodeSize > 11)
        return QStringLiteral("image %1: the LZW minimum code size %2 is invalid")
            .arg(number).arg(image.lzwMinimumCodeSize).toStdString();
    return {};
}

QString describeGiflibError(int code, int imageNumber)
{
    QString reason;
    switch (code) {
    case D_GIF_ERR_READ_FAILED:
        reason = QStringLiteral("the file is truncated");
        break;
    case D_GIF_ERR_IMAGE_DEFECT:
        reason = QStringLiteral("the compressed image data is corrupt");
        break;
    case D_GIF_ERR_EOF_TOO_SOON:
        reason = QStringLiteral("the compressed image data ends before the image is complete");
        break;
    case D_GIF_ERR_NO_SCRN_DSCR:
        reason = QStringLiteral("the file is truncated in its screen descriptor or global colour table");
        break;
    case D_GIF_ERR_NO_IMAG_DSCR:
        reason = QStringLiteral("the file holds no image");
        break;
    case D_GIF_ERR_WRONG_RECORD:
        reason = QStringLiteral("an unknown block type was found");
        break;
    default: {
        const char* text = GifErrorString(code);
        reason = text ? QString::fromLatin1(text) : QStringLiteral("the file is damaged (giflib error %1)").arg(code);
        break;
    }
    }
    const bool inImageData = code == D_GIF_ERR_IMAGE_DEFECT || code == D_GIF_ERR_EOF_TOO_SOON;
    if (inImageData && imageNumber > 0)
        return QStringLiteral("image %1: %2").arg(imageNumber).arg(reason);
    return reason;
}

GifDisposal toDisposal(int mode)
{
    // Methods 4 to 7 are reserved; they are read like "unspecified": the frame stays.
    if (mode >= 0 && mode <= 3)
        return GifDisposal(mode);
    return GifDisposal::Unspecified;
}

GifFrame convertImage(GifFileType* file, int index)
{
    const SavedImage& saved = file->SavedImages[index];
    const GifImageDesc& desc = saved.ImageDesc;
    GifFrame frame;

    GraphicsControlBlock control;
    if (DGifSavedExtensionToGCB(file, index, &control) == GIF_OK) {
        frame.hasControlExtension = true;
        frame.delay = control.DelayTime;
        frame.disposal = toDisposal(control.DisposalMode);
        frame.transparentIndex = control.TransparentColor;
    }
    frame.interlaced = desc.Interlace;
    frame.localColourTable = desc.ColorMap != nullptr;

    const QRect stored(desc.Left, desc.Top, desc.Width, desc.Height);
    frame.rect = stored & QRect(0, 0, file->SWidth, file->SHeight);
    if (frame.rect.isEmpty()) {
        frame.rect = QRect(frame.rect.topLeft(), QSize(0, 0));
        return frame;
    }

    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : file->SColorMap;
    const int colourCount = map ? std::clamp(map->ColorCount, 0, 256) : 0;
    QList<QRgb> opaqueTable(256, qRgb(0, 0, 0));
    QRgb drawn[256] = {};
    for (int i = 0; i < colourCount; ++i) {
        const GifColorType& c = map->Colors[i];
        opaqueTable[i] = qRgb(c.Red, c.Green, c.Blue);
        drawn[i] = opaqueTable[i];
    }
    if (frame.transparentIndex >= 0 && frame.transparentIndex < 256)
        drawn[frame.transparentIndex] = 0;

    const QSize size = frame.rect.size();
    frame.pixels = QImage(size, QImage::Format_ARGB32);
    frame.indices = QImage(size, QImage::Format_Indexed8);
    frame.indices.setColorTable(opaqueTable);
    frame.colourCount = colourCount;
    const int dx = frame.rect.left() - stored.left();
    const int dy = frame.rect.top() - stored.top();
    for (int y = 0; y < size.height(); ++y) {
        const GifByteType* source = saved.RasterBits + qsizetype(y + dy) * desc.Width + dx;
        std::memcpy(frame.indices.scanLine(y), source, size_t(size.width()));
        auto* row = reinterpret_cast<QRgb*>(frame.pixels.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = drawn[source[x]];
    }
    return frame;
}

// Comment text and the loop count live in extension blocks; giflib hands them over as a
// leading block followed by continuation blocks, one per sub-block of the file.
void readExtensions(const ExtensionBlock* blocks, int count, DecodedGif& gif)
{
    enum class Reading { Other, Comment, Looping };
    Reading reading = Reading::Other;
    for (int i = 0; i < count; ++i) {
        const ExtensionBlock& block = blocks[i];
        const QByteArray data(reinterpret_cast<const char*>(block.Bytes), block.ByteCount);
        switch (block.Function) {
        case COMMENT_EXT_FUNC_CODE:
            gif.comments.append(QString::fromUtf8(data));
            reading = Reading::Comment;
            break;
        case APPLICATION_EXT_FUNC_CODE:
            // ANIMEXTS1.0 is the same looping extension under another name.
            reading = (data == "NETSCAPE2.0" || data == "ANIMEXTS1.0") ? Reading::Looping : Reading::Other;
            break;
        case CONTINUE_EXT_FUNC_CODE:
            if (reading == Reading::Comment && !gif.comments.isEmpty())
                gif.comments.last() += QString::fromUtf8(data);
            else if (reading == Reading::Looping && data.size() >= 3 && data[0] == 1)
                gif.loopCount = le16(data, 1);
            break;
        default:
            reading = Reading::Other;
            break;
        }
    }
}

} // namespace

GifDecodeResult decodeGif(const QByteArray& bytes)
{
    const Text refusal = gifRefusal(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    std::size_t(bytes.size()), giflibImageRule);
    if (!refusal.empty())
        return {std::nullopt, QString::fromStdString(refusal)};
    const QByteArray version = bytes.left(6);
    const QSize screen(le16(bytes, 6), le16(bytes, 8));

    MemoryReader reader{&bytes, 0};
    int error = 0;
    GifHandle file(DGifOpen(&reader, readFromMemory, &error));
    if (!file)
        return {std::nullopt, describeGiflibError(error, 0)};
    // giflib counts an image as soon as its descriptor is read, so on a failure inside the
    // image data ImageCount is the number of the image that failed.
    if (DGifSlurp(file.get()) != GIF_OK)
        return {std::nullopt, describeGiflibError(file->Error, file->ImageCount)};

    DecodedGif gif;
    gif.version = version;
    gif.screen = screen;
    gif.globalColourCount = file->SColorMap ? file->SColorMap->ColorCount : 0;
    gif.frames.reserve(size_t(file->ImageCount));
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& saved = file->SavedImages[i];
        readExtensions(saved.ExtensionBlocks, saved.ExtensionBlockCount, gif);
        gif.frames.push_back(convertImage(file.get(), i));
    }
    readExtensions(file->ExtensionBlocks, file->ExtensionBlockCount, gif);
    return {std::move(gif), {}};
}
