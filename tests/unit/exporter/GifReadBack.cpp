// giflib's DGifSlurp keeps every extension with the image it precedes, which is all the tests
// need apart from the byte position of the looping extension, read from the raw data.
#include "GifReadBack.h"

#include <gif_lib.h>

#include <cstring>
#include <stdexcept>

namespace {

// Read position over the caller's bytes. giflib carries a pointer to it in UserData, so it has to
// outlive the GifFileType that reads through it.
struct Source
{
    const std::vector<std::uint8_t> *bytes;
    std::size_t position = 0;
};

// Hands giflib the next bytes and moves position on. Near the end it copies just what is left and
// returns that smaller count, which giflib takes as a failed read. position never passes the size,
// so the unsigned subtraction cannot wrap.
int readBytes(GifFileType *gif, GifByteType *out, int length)
{
    auto *source = static_cast<Source *>(gif->UserData);
    const std::size_t left = source->bytes->size() - source->position;
    const std::size_t n = std::min(left, std::size_t(length));
    std::memcpy(out, source->bytes->data() + source->position, n);
    source->position += n;
    return int(n);
}

// Matches the identifier block alone. The length test comes first so that memcmp stays within the
// block's 11 bytes.
bool isLoopIdentifier(const ExtensionBlock &block)
{
    return block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
            && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0;
}

// Sorts extension blocks into the file-wide lists and counters of out and, if frame is not null,
// into that frame. Blocks of other kinds, such as the continuation holding the loop count, match
// no branch and are passed over.
void readExtensions(ReadGif &out, ReadFrame *frame, const ExtensionBlock *blocks, int count)
{
    for (int i = 0; i < count; ++i) {
        const ExtensionBlock &b = blocks[i];
        if (b.Function == COMMENT_EXT_FUNC_CODE) {
            // A long comment arrives as one block followed by continuation blocks.
            std::string text(reinterpret_cast<const char *>(b.Bytes), std::size_t(b.ByteCount));
            while (i + 1 < count && blocks[i + 1].Function == CONTINUE_EXT_FUNC_CODE) {
                ++i;
                text.append(reinterpret_cast<const char *>(blocks[i].Bytes), std::size_t(blocks[i].ByteCount));
            }
            out.comments.push_back(text);
        } else if (isLoopIdentifier(b)) {
            ++out.loopExtensions;
        } else if (b.Function == GRAPHICS_EXT_FUNC_CODE && frame) {
            GraphicsControlBlock gcb;
            // A block that does not decode leaves delay, disposal and transparentIndex at -1 and
            // is not counted.
            if (DGifExtensionToGCB(std::size_t(b.ByteCount), b.Bytes, &gcb) == GIF_OK) {
                ++frame->controlExtensions;
                frame->delay = gcb.DelayTime;
                frame->disposal = gcb.DisposalMode;
                frame->transparentIndex = gcb.TransparentColor;
            }
        }
    }
}

} // namespace

ReadGif readGif(const std::vector<std::uint8_t> &bytes)
{
    Source source { &bytes };
    int error = 0;
    GifFileType *gif = DGifOpen(&source, readBytes, &error);
    if (!gif)
        throw std::runtime_error(std::string("giflib cannot open the data: ") + GifErrorString(error));
    if (DGifSlurp(gif) != GIF_OK) {
        // Fetch the text before closing, because DGifCloseFile frees gif.
        const std::string why = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        throw std::runtime_error("giflib cannot read the data: " + why);
    }

    ReadGif out;
    out.signature.assign(reinterpret_cast<const char *>(bytes.data()), std::min<std::size_t>(6, bytes.size()));
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    if (gif->SColorMap) {
        out.tableSize = gif->SColorMap->ColorCount;
        for (int i = 0; i < out.tableSize; ++i) {
            const GifColorType &c = gif->SColorMap->Colors[i];
            out.table.push_back({ c.Red, c.Green, c.Blue });
        }
    }
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        ReadFrame f;
        f.left = image.ImageDesc.Left;
        f.top = image.ImageDesc.Top;
        f.width = image.ImageDesc.Width;
        f.height = image.ImageDesc.Height;
        f.interlaced = image.ImageDesc.Interlace;
        f.localTable = image.ImageDesc.ColorMap != nullptr;
        readExtensions(out, &f, image.ExtensionBlocks, image.ExtensionBlockCount);
        // RasterBits holds one byte per pixel, row after row, so a 16x8 frame gives 128 indices.
        f.indices.assign(image.RasterBits, image.RasterBits + std::size_t(f.width) * f.height);
        out.frames.push_back(std::move(f));
    }
    // Extensions after the last image belong to no frame, hence the null pointer; comments and
    // looping blocks there still count.
    readExtensions(out, nullptr, gif->ExtensionBlocks, gif->ExtensionBlockCount);
    DGifCloseFile(gif, &error);

    // Header (6), logical screen descriptor (7), global table (3 per entry), then the block.
    const std::size_t at = 13 + 3 * std::size_t(out.tableSize);
    // With 16 table entries the block starts at 13 + 48 = 61. The 16 bytes of head are followed by
    // the count at 77 (low byte) and 78 (high byte) and the terminator at 79, so 5, 0 reads as 5.
    static const std::uint8_t head[] = { 0x21, 0xff, 0x0b, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01 };
    if (bytes.size() >= at + sizeof head + 3 && std::memcmp(bytes.data() + at, head, sizeof head) == 0
        && bytes[at + sizeof head + 2] == 0)
        out.loopCountAfterTable = bytes[at + sizeof head] | (bytes[at + sizeof head + 1] << 8);
    return out;
}
