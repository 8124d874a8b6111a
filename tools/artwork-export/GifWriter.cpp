// Uses giflib's low-level writer so that the order of the blocks is ours: screen descriptor and
// colour table, NETSCAPE2.0 right after the table (where readers look for it), the comment,
// then for each frame its graphic control extension and image.
#include "GifWriter.h"

#include "ExportError.h"

#include <gif_lib.h>

#include <cstring>
#include <utility>

namespace ArtworkExport {

namespace {

int appendBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *out = static_cast<std::vector<std::uint8_t> *>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

class Encoder
{
public:
    explicit Encoder(std::vector<std::uint8_t> &out)
    {
        int error = 0;
        m_gif = EGifOpen(&out, appendBytes, &error);
        if (!m_gif)
            fail(error);
        EGifSetGifVersion(m_gif, true);
    }

    ~Encoder()
    {
        if (m_gif)
            EGifCloseFile(m_gif, nullptr);
    }

    GifFileType *gif() const { return m_gif; }

    void check(int status) const
    {
        if (status != GIF_OK)
            fail(m_gif->Error);
    }

    void close()
    {
        int error = 0;
        GifFileType *gif = std::exchange(m_gif, nullptr);
        if (EGifCloseFile(gif, &error) != GIF_OK)
            fail(error);
    }

    [[noreturn]] static void fail(int error)
    {
        const char *why = GifErrorString(error);
        throw ExportError(std::string("giflib: ") + (why ? why : "unknown error"));
    }

private:
    GifFileType *m_gif = nullptr;
};

void putLoopExtension(Encoder &e)
{
    static const char id[] = "NETSCAPE2.0";
    const GifByteType loopForever[3] = { 1, 0, 0 }; // sub-block 1: loop count, 0 meaning forever
    e.check(EGifPutExtensionLeader(e.gif(), APPLICATION_EXT_FUNC_CODE));
    e.check(EGifPutExtensionBlock(e.gif(), 11, id));
    e.check(EGifPutExtensionBlock(e.gif(), 3, loopForever));
    e.check(EGifPutExtensionTrailer(e.gif()));
}

void putFrame(Encoder &e, const GifPicture &p, const GifFrame &f)
{
    GraphicsControlBlock gcb {};
    gcb.DisposalMode = f.disposal;
    gcb.UserInputFlag = false;
    gcb.DelayTime = f.delay;
    gcb.TransparentColor = p.transparentIndex ? *p.transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&gcb, extension);
    e.check(EGifPutExtension(e.gif(), GRAPHICS_EXT_FUNC_CODE, int(length), extension));

    e.check(EGifPutImageDesc(e.gif(), f.left, f.top, f.width, f.height, false, nullptr));
    std::vector<GifPixelType> row(std::size_t(f.width));
    for (int y = 0; y < f.height; ++y) {
        std::memcpy(row.data(), f.indices.data() + std::size_t(y) * f.width, row.size());
        e.check(EGifPutLine(e.gif(), row.data(), f.width));
    }
}

} // namespace

std::vector<std::uint8_t> encodeGif(const GifPicture &p)
{
    std::vector<GifColorType> colours;
    for (const Rgb &c : p.palette)
        colours.push_back({ c.r, c.g, c.b });
    ColorMapObject *map = GifMakeMapObject(int(colours.size()), colours.data());
    if (!map)
        throw ExportError("giflib: a colour table of " + std::to_string(colours.size())
                          + " entries is not possible (it must be a power of two up to 256)");

    std::vector<std::uint8_t> out;
    try {
        Encoder e(out);
        // The background colour plays no part in how the program composes frames; pointing it
        // at the transparent entry keeps viewers that do use it from painting a colour.
        e.check(EGifPutScreenDesc(e.gif(), p.width, p.height, 8, p.transparentIndex.value_or(0), map));
        if (p.loop)
            putLoopExtension(e);
        e.check(EGifPutComment(e.gif(), p.comment.c_str()));
        for (const GifFrame &f : p.frames)
            putFrame(e, p, f);
        e.close();
    } catch (...) {
        GifFreeMapObject(map);
        throw;
    }
    GifFreeMapObject(map);
    return out;
}

} // namespace ArtworkExport
