// What the Windows decoding refuses, and that no damaged file makes it crash or hand the
// composition frames that do not fit: files that are not pictures, truncated or oversized
// ones (refused on their blocks before the Windows Imaging Component allocates anything), and
// every prefix and every single-byte change of a built-in GIF.
#include "FrameComposition.h"
#include "TestRun.h"
#include "Win32PictureLibrary.h"

#include <cstdio>

namespace {

// Two digits make a byte, high half first: "4c" pushes 0x40, then ORs in 0x0c. Spaces are skipped
// wherever they stand, so they only group the fields for the reader. An odd number of digits
// leaves the low half of the last byte zero.
std::vector<std::uint8_t> fromHex(const char* hex)
{
    std::vector<std::uint8_t> bytes;
    unsigned value = 0;
    int digits = 0;
    for (const char* at = hex; *at; ++at) {
        if (*at == ' ')
            continue;
        // The width 1 makes sscanf take a single digit though more follow. On anything but a hex
        // digit value would keep its previous content, so the literals must hold only digits and
        // spaces.
        std::sscanf(at, "%1x", &value);
        if (digits++ % 2 == 0)
            bytes.push_back(std::uint8_t(value << 4));
        else
            bytes.back() |= std::uint8_t(value);
    }
    return bytes;
}

// The first vector is taken by value and extended as a copy, so a shared start such as header can
// be used again.
std::vector<std::uint8_t> concatenated(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

std::vector<std::uint8_t> embedded(const Text& name)
{
    const ByteSpan bytes = embeddedPictureBytes(name);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> prefix(const std::vector<std::uint8_t>& bytes, std::size_t length)
{
    // The length is clamped, so asking for more bytes than there are gives the whole vector.
    return {bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(length, bytes.size()))};
}

// A 8192 x 8192 screen (the most one image may have) and this many 1 x 1 images on it.
std::vector<std::uint8_t> manyImages(int count)
{
    std::vector<std::uint8_t> bytes = fromHex("474946383961 0020 0020 80 00 00 000000 ffffff");
    // Each image adds only a few bytes to the file but stands for a composed frame of the whole
    // screen, so a tiny file can reach the limit on composed frames. Five images are expected to
    // be refused and four to be decoded.
    for (int i = 0; i < count; ++i)
        bytes = concatenated(bytes, fromHex("2c 0000 0000 0100 0100 00 02 02 4c 01 00"));
    return concatenated(bytes, fromHex("3b"));
}

// One file that must be refused. The reason is a part of the message to look for, not the whole of
// it, and what serves as the name of the test case.
struct Refusal {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

// Either refused with a reason or decoded into frames that each hold their rectangle's
// indices, composed to the screen's size.
void checkDecodedOrRefused(TestCase& test, const std::vector<std::uint8_t>& bytes, const Text& what)
{
    Text error;
    const std::optional<IndexedGif> gif = decodeGif(bytes, &error);
    if (!gif) {
        test.check(!error.empty(), what + ": refused without a reason");
        return;
    }
    // All the frames are checked before any is composed: composeFrames() must not be given a frame
    // whose index count differs from width times height. The first misfit ends the check for this
    // file.
    for (const IndexedFrame& frame : gif->frames) {
        if (!test.check(frame.indices.size() == std::size_t(frame.rect.width) * std::size_t(frame.rect.height),
                        what + ": a frame's indices do not fill its rectangle"))
            return;
    }
    for (const Bitmap& composed : composeFrames(*gif))
        test.check(composed.width() == gif->screen.width && composed.height() == gif->screen.height,
                   what + ": a composed frame is not the screen's size");
}

} // namespace

int main()
{
    TestRun run("tst_wicdecoding");

    const std::vector<std::uint8_t> small = embedded("Img_str");
    const std::vector<std::uint8_t> jpeg = embedded("Image6");
    // 1 x 1 screen, two-entry global table, one 1 x 1 image and its sound LZW data.
    const std::vector<std::uint8_t> header = fromHex("474946383961 0100 0100 80 00 00 000000 ffffff 2c 0000 0000 0100 0100 00");
    // The sizes in the messages come from the bytes: ffff is 65535 in either byte order, and 4e20,
    // high byte first as JPEG stores it, is 20000. Real pictures are cut or altered where a case
    // needs a sound start, the others are spelled out in full.
    const Refusal refusals[] = {
        {"empty", {}, "not a GIF file"},
        {"PNG signature", fromHex("89504e470d0a1a0a0000000d49484452"), "not a GIF file"},
        {"unknown version", concatenated(fromHex("474946383861"), {small.begin() + 6, small.end()}), "not a GIF file"},
        {"truncated screen descriptor", prefix(small, 10), "truncated in its screen descriptor"},
        {"zero-size screen", fromHex("474946383961 0000 0100 00 00 00 3b"), "logical screen is empty"},
        {"huge screen", fromHex("474946383961 ffff ffff 00 00 00 3b"), "the logical screen of 65535 x 65535 pixels is too large"},
        {"huge image on a small screen",
         fromHex("474946383961 0100 0100 80 00 00 000000 ffffff 2c 0000 0000 ffff ffff 00 02 02 4c 01 00 3b"),
         "image 1 of 65535 x 65535 pixels is too large"},
        {"too many frames for the composed budget", manyImages(5), "too many frames (5 or more)"},
        {"no image", fromHex("474946383961 0100 0100 80 00 00 000000 ffffff 3b"), "no image"},
        {"JPEG signature and nothing else", prefix(jpeg, 4), "JPEG data cannot be decoded"},
        {"JPEG cut in its headers", prefix(jpeg, 100), "JPEG data cannot be decoded"},
        {"JPEG of 20000 x 20000 pixels",
         fromHex("ffd8 ffe0 0010 4a46494600 0101 0000 0100 0100 00 ffc0 0011 08 4e20 4e20 03 012200 021101 031101 ffd9"),
         "the JPEG picture of 20000 x 20000 pixels is too large"},
    };
    for (const Refusal& refusal : refusals) {
        run.run(refusal.what, [&](TestCase& test) {
            Text error;
            // The table mixes GIF and JPEG data, so it goes through the still picture entry point
            // and not through decodeGif().
            const bool decoded = decodeStillPicture(refusal.bytes, &error).has_value();
            test.check(!decoded, "the file is refused");
            // Matching the reason proves that the file was refused at the intended check and not
            // by some other failure on the way.
            test.check(error.find(refusal.reason) != Text::npos, "the reason is '" + error + "', wanted '" + refusal.reason + "'");
        });
    }

    // The counterpart of the refusals: limits set too tight would pass every case above, but fail
    // here. Four images sit just below the five that are refused.
    run.run("the limits leave room for the largest allowed file", [&](TestCase& test) {
        Text error;
        const std::optional<IndexedGif> gif = decodeGif(manyImages(4), &error);
        test.check(gif && gif->frames.size() == 4, "four images on a screen of 8192 x 8192 are decoded: " + error);
        test.check(decodeGif(concatenated(header, fromHex("02 02 4c 01 00 3b")), &error).has_value(),
                   "a sound 1 x 1 file is decoded: " + error);
    });

    run.run("damaged copies of a built-in GIF", [&](TestCase& test) {
        // With no bytes both loops below would run zero times and the case would pass without
        // testing anything.
        if (!test.check(!small.empty(), "Img_str.gif is embedded"))
            return;
        // Stops one short of the full length, so every copy is really cut; length 0 is the empty
        // file.
        for (std::size_t length = 0; length < small.size(); ++length)
            checkDecodedOrRefused(test, prefix(small, length), "the first " + std::to_string(length) + " bytes");
        for (std::size_t at = 0; at < small.size(); ++at) {
            // The exclusive or with 0x5a changes any byte, for example 0x47 to 0x1d. The two fixed
            // values try the extremes, and leave the file as it was where the byte already has
            // that value.
            for (std::uint8_t value : {std::uint8_t(0x00), std::uint8_t(0xff), std::uint8_t(small[at] ^ 0x5a)}) {
                // A fresh copy for each value keeps the damage to one byte at a time.
                std::vector<std::uint8_t> copy = small;
                copy[at] = value;
                checkDecodedOrRefused(test, copy, "byte " + std::to_string(at) + " changed to " + std::to_string(value));
            }
        }
    });
    return run.finish();
}
