// The giflib encoder behind the test fixtures. Interlaced frames get their rows in the
// interlaced order, since giflib writes rows exactly in the order it is given them.
#include "GifFixture.h"

#include <gif_lib.h>

#include <array>
#include <memory>

namespace {

// Output callback for giflib: appends each piece to the QByteArray whose address was given to
// EGifOpen. Returning the full length reports success, since giflib takes any other count as a
// write error.
int writeToArray(GifFileType* file, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// A colour map comes from giflib's own allocator, so it must go back through GifFreeMapObject
// rather than delete.
struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// Null stands for "no colour table". GifMakeMapObject copies the entries, so the local vector may
// go, and it also returns null when the count is not a power of two.
ColourMap makeMap(const std::vector<QRgb>& colours)
{
    if (colours.empty())
        return nullptr;
    std::vector<GifColorType> entries;
    for (QRgb colour : colours)
        entries.push_back({GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))});
    return ColourMap(GifMakeMapObject(int(entries.size()), entries.data()));
}

// Gives the picture rows in the order they are stored. Interlaced rows come in four passes: a
// height of 5 gives 0, 4, 2, 1, 3. A pass whose start lies beyond the height adds nothing.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr std::array<int, 4> starts{0, 4, 2, 1};
    constexpr std::array<int, 4> steps{8, 8, 4, 2};
    for (size_t pass = 0; pass < starts.size(); ++pass) {
        for (int y = starts[pass]; y < height; y += steps[pass])
            rows.push_back(y);
    }
    return rows;
}

} // namespace

// Writes the blocks in file order: header, screen and global table, loop count, comment, then each
// frame. Returns an empty array if the encoder cannot be opened.
QByteArray encodeGif(const FixtureGif& gif)
{
    QByteArray bytes;
    int error = 0;
    GifFileType* file = EGifOpen(&bytes, writeToArray, &error);
    if (!file)
        return {};
    // Selects GIF89a, which the extensions below belong to. It must come before the screen
    // descriptor, because that call writes the signature.
    EGifSetGifVersion(file, true);
    const ColourMap global = makeMap(gif.colours);
    EGifPutScreenDesc(file, gif.screen.width(), gif.screen.height(), 8, 0, global.get());
    if (gif.loopCount) {
        // The count is stored low byte first: 300 becomes 44, 1. A count of 0 is still written;
        // only an unset one leaves the extension out.
        const GifByteType loop[3] = {1, GifByteType(*gif.loopCount & 0xff), GifByteType(*gif.loopCount >> 8)};
        EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE);
        EGifPutExtensionBlock(file, 11, "NETSCAPE2.0");
        EGifPutExtensionBlock(file, 3, loop);
        EGifPutExtensionTrailer(file);
    }
    if (!gif.comment.isEmpty())
        EGifPutComment(file, gif.comment.constData());
    for (const FixtureFrame& frame : gif.frames) {
        if (frame.controlExtension) {
            // A transparent index of -1 is giflib's value for none. The block must precede the
            // image descriptor it applies to.
            GraphicsControlBlock control{frame.disposal, false, frame.delay, frame.transparentIndex};
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        }
        const ColourMap local = makeMap(frame.localColours);
        const QRect& r = frame.rect;
        EGifPutImageDesc(file, r.left(), r.top(), r.width(), r.height(), frame.interlaced, local.get());
        std::vector<GifPixelType> row(size_t(r.width()));
        // Only the order of writing changes; y still addresses the row in indices, which must hold
        // width times height entries.
        for (int y : rowOrder(r.height(), frame.interlaced)) {
            for (int x = 0; x < r.width(); ++x)
                row[size_t(x)] = frame.indices[size_t(y) * size_t(r.width()) + size_t(x)];
            EGifPutLine(file, row.data(), r.width());
        }
    }
    // Writes the trailer and frees the encoder, so bytes is complete only after this call.
    EGifCloseFile(file, &error);
    return bytes;
}

FixtureFrame solidFrame(const QRect& rect, quint8 index)
{
    FixtureFrame frame;
    frame.rect = rect;
    frame.indices.assign(size_t(rect.width()) * size_t(rect.height()), index);
    return frame;
}

std::vector<QRgb> fixturePalette()
{
    return {qRgb(200, 30, 30), qRgb(30, 160, 40), qRgb(40, 60, 210), qRgb(250, 250, 250)};
}
