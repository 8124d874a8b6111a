// The GIF reader; see GifReader.h. The sizes are checked on the blocks (PictureLimits) before
// anything is allocated for an image.
#include "GifReader.h"

#include "PictureLimits.h"

#include <algorithm>
#include <array>

namespace {

// The first reason the file is refused; every way a file can break off or lie ends in one
// readable refusal. Once set, the readers return zeros and nothing more is read.
struct Refusal {
    const char* reason = nullptr;
    explicit operator bool() const { return reason != nullptr; }
    void set(const char* why)
    {
        if (!reason)
            reason = why;
    }
};

class ByteReader {
public:
    ByteReader(ByteSpan bytes, Refusal& refusal) : m_bytes(bytes), m_refusal(refusal) {}

    bool atEnd() const { return m_offset >= m_bytes.size(); }
    bool atTrailer() const { return atEnd() || m_bytes[m_offset] == 0x3B; }
    std::uint8_t byte()
    {
        if (atEnd()) {
            m_refusal.set("the file is truncated");
            return 0;
        }
        return m_bytes[m_offset++];
    }
    int word()
    {
        const int low = byte();
        return low | (byte() << 8);
    }
    void skip(std::size_t count)
    {
        if (m_bytes.size() - m_offset < count) {
            m_refusal.set("the file is truncated");
            m_offset = m_bytes.size();
            return;
        }
        m_offset += count;
    }
    std::vector<std::uint32_t> colourTable(int entries)
    {
        std::vector<std::uint32_t> table(static_cast<std::size_t>(entries));
        for (std::uint32_t& colour : table) {
            const std::uint32_t red = byte(), green = byte(), blue = byte();
            colour = 0xFF000000u | (red << 16) | (green << 8) | blue;
        }
        return table;
    }
    // The data sub-blocks up to their terminator, joined.
    std::vector<std::uint8_t> subBlocks()
    {
        std::vector<std::uint8_t> data;
        for (int length = byte(); length != 0; length = byte()) {
            if (m_bytes.size() - m_offset < std::size_t(length)) {
                skip(std::size_t(length));
                break;
            }
            data.insert(data.end(), m_bytes.begin() + std::ptrdiff_t(m_offset),
                        m_bytes.begin() + std::ptrdiff_t(m_offset) + length);
            m_offset += std::size_t(length);
        }
        return data;
    }
    void skipSubBlocks()
    {
        for (int length = byte(); length != 0; length = byte())
            skip(std::size_t(length));
    }

private:
    ByteSpan m_bytes;
    Refusal& m_refusal;
    std::size_t m_offset = 0;
};

// The variable-length LZW codes of one image, expanded into at most pixelCount indices. Data
// that ends before the image is full leaves the rest at index 0; data beyond it is ignored.
std::vector<std::uint8_t> expandLzw(const std::vector<std::uint8_t>& data, int minimumCodeSize,
                                    std::size_t pixelCount, Refusal& refusal)
{
    if (minimumCodeSize < 1 || minimumCodeSize > 11) {
        refusal.set("the image data is damaged (LZW code size out of range)");
        return {};
    }
    constexpr int MaxCodes = 4096;
    const int clear = 1 << minimumCodeSize;
    const int endOfInformation = clear + 1;
    std::array<std::uint16_t, MaxCodes> prefix{};
    std::array<std::uint8_t, MaxCodes> suffix{};
    std::array<std::uint8_t, MaxCodes> first{};
    for (int code = 0; code < clear; ++code) {
        suffix[std::size_t(code)] = std::uint8_t(code);
        first[std::size_t(code)] = std::uint8_t(code);
    }

    std::vector<std::uint8_t> indices;
    indices.reserve(pixelCount);
    std::array<std::uint8_t, MaxCodes> string{};
    int width = minimumCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t offset = 0;
    while (indices.size() < pixelCount) {
        while (bitCount < width && offset < data.size()) {
            bits |= std::uint32_t(data[offset++]) << bitCount;
            bitCount += 8;
        }
        if (bitCount < width)
            break;
        const int code = int(bits & ((1u << width) - 1));
        bits >>= width;
        bitCount -= width;

        if (code == clear) {
            width = minimumCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == endOfInformation)
            break;
        if (previous < 0) {
            if (code >= clear) {
                refusal.set("the image data is damaged (a code before its table entry)");
                return {};
            }
            indices.push_back(std::uint8_t(code));
            previous = code;
            continue;
        }
        if (code > next || (code == next && next >= MaxCodes)) {
            refusal.set("the image data is damaged (a code beyond the table)");
            return {};
        }
        // A code not yet in the table stands for the previous string and its own first letter.
        const bool notYetInTable = code == next;
        const int known = notYetInTable ? previous : code;
        // The string is found from its last letter back to its first.
        int length = 0;
        for (int walk = known; walk >= clear; walk = prefix[std::size_t(walk)])
            string[std::size_t(length++)] = suffix[std::size_t(walk)];
        string[std::size_t(length++)] = first[std::size_t(known)];
        const std::uint8_t head = first[std::size_t(known)];
        for (int i = length - 1; i >= 0 && indices.size() < pixelCount; --i)
            indices.push_back(string[std::size_t(i)]);
        if (notYetInTable && indices.size() < pixelCount)
            indices.push_back(head);
        if (next < MaxCodes) {
            prefix[std::size_t(next)] = std::uint16_t(previous);
            suffix[std::size_t(next)] = head;
            first[std::size_t(next)] = first[std::size_t(previous)];
            ++next;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        previous = code;
    }
    indices.resize(pixelCount, 0);
    return indices;
}

// Interlaced rows are stored in four passes (every 8th row from 0, every 8th from 4, every 4th
// from 2, every 2nd from 1); put them in display order.
std::vector<std::uint8_t> deinterlaced(const std::vector<std::uint8_t>& stored, int width, int height)
{
    std::vector<std::uint8_t> rows(stored.size());
    constexpr int Start[] = {0, 4, 2, 1};
    constexpr int Step[] = {8, 8, 4, 2};
    std::size_t source = 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = Start[pass]; y < height; y += Step[pass]) {
            std::copy_n(stored.begin() + std::ptrdiff_t(source), width,
                        rows.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(width)));
            source += std::size_t(width);
        }
    }
    return rows;
}

struct ControlExtension {
    bool present = false;
    GifDisposal disposal = GifDisposal::Unspecified;
    int delay = 0;
    int transparentIndex = -1;
};

ControlExtension readControlExtension(ByteReader& reader)
{
    const std::vector<std::uint8_t> block = reader.subBlocks();
    ControlExtension extension;
    if (block.size() < 4)
        return extension;
    extension.present = true;
    const int disposal = (block[0] >> 2) & 7;
    extension.disposal = disposal <= 3 ? GifDisposal(disposal) : GifDisposal::Unspecified;
    extension.delay = block[1] | (block[2] << 8);
    if (block[0] & 1)
        extension.transparentIndex = block[3];
    return extension;
}

IndexedGif readBlocks(ByteSpan bytes, Refusal& refusal)
{
    ByteReader reader(bytes, refusal);
    reader.skip(6);  // signature and version, checked with the sizes
    IndexedGif gif;
    gif.screen = {reader.word(), reader.word()};
    const int screenFlags = reader.byte();
    reader.skip(2);  // background colour and aspect ratio: never used
    std::vector<std::uint32_t> globalTable;
    if (screenFlags & 0x80)
        globalTable = reader.colourTable(2 << (screenFlags & 7));

    ControlExtension pending;
    while (!reader.atEnd() && !refusal) {
        const int introducer = reader.byte();
        if (introducer == 0x3B)
            break;
        if (introducer == 0x21) {
            const int label = reader.byte();
            if (label == 0xF9) {
                pending = readControlExtension(reader);
            } else {
                // A plain-text block is not drawn; the control extension before it was its own.
                if (label == 0x01)
                    pending = {};
                reader.skipSubBlocks();
            }
            continue;
        }
        if (introducer != 0x2C) {
            refusal.set("the file's block structure is damaged");
            break;
        }

        IndexedFrame frame;
        frame.rect.left = reader.word();
        frame.rect.top = reader.word();
        frame.rect.width = reader.word();
        frame.rect.height = reader.word();
        const int imageFlags = reader.byte();
        frame.colours = (imageFlags & 0x80) ? reader.colourTable(2 << (imageFlags & 7)) : globalTable;
        const std::size_t pixels = std::size_t(frame.rect.width) * std::size_t(frame.rect.height);
        // An image of no pixels may come without any image data, the trailer straight after it.
        if (pixels > 0 || !reader.atTrailer()) {
            const int minimumCodeSize = reader.byte();
            const std::vector<std::uint8_t> data = reader.subBlocks();
            if (refusal)
                break;
            if (pixels > 0)
                frame.indices = expandLzw(data, minimumCodeSize, pixels, refusal);
            if (refusal)
                break;
        }
        if (imageFlags & 0x40)
            frame.indices = deinterlaced(frame.indices, frame.rect.width, frame.rect.height);
        frame.hasControlExtension = pending.present;
        frame.disposal = pending.disposal;
        frame.delay = pending.delay;
        frame.transparentIndex = pending.transparentIndex;
        pending = {};
        gif.frames.push_back(std::move(frame));
    }
    if (gif.frames.empty())
        refusal.set("the file holds no image");
    return gif;
}

} // namespace

std::optional<IndexedGif> readGif(ByteSpan bytes, Text* error)
{
    const auto refuse = [error](const Text& reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const Text sizes = gifRefusal(bytes.data(), bytes.size());
    if (!sizes.empty())
        return refuse(sizes);
    Refusal refusal;
    IndexedGif gif = readBlocks(bytes, refusal);
    if (refusal)
        return refuse(refusal.reason);
    return gif;
}
