// The Windows decoding (the Windows Imaging Component, then the shared composition) against the
// public GIF decoder conformance suite: one case per entry of its TESTS list. Cases with
// expected frames are decoded, composed and compared pixel for pixel with the suite's frames,
// together with the screen size and the delays; cases without frames must be refused cleanly.
// The version, loop count and comment are not compared here: the program reads none of them on
// Windows. The known differences are the Linux test's, in GifConformanceDifferences.h.
//
//   tst_gifconformance <suite folder>
#include "FrameComposition.h"
#include "GifConformanceDifferences.h"
#include "TestRun.h"
#include "WicDecoder.h"
#include "WicFactory.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

using Microsoft::WRL::ComPtr;

namespace {

using Section = std::map<Text, Text>;

Text trimmed(const Text& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // A blank line has no first character to keep. Without this return, substr(npos) would throw
    // std::out_of_range.
    if (first == Text::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A file that cannot be opened gives an empty vector rather than an error, so callers must take
// empty as failure: conformance() checks the input for it, and an empty expected frame simply
// fails the comparison.
std::vector<std::uint8_t> readFile(const Text& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Maps each [section] to its key=value pairs. Keys before the first header go under the empty
// name, and a repeated key keeps its last value. A section enters the map with its first pair, so
// a header with no pairs counts as absent, as does every section of a file that cannot be opened.
std::map<Text, Section> readConf(const Text& path)
{
    std::map<Text, Section> sections;
    std::ifstream file(path);
    Text line, current;
    while (std::getline(file, line)) {
        line = trimmed(line);
        // The empty test must come first: the line[0], front() and back() that follow need at
        // least one character.
        if (line.empty() || line[0] == '#')
            continue;
        // One character cannot be both brackets, so a line that passes has at least two and size()
        // - 2 cannot wrap round.
        if (line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
            continue;
        }
        // Splits at the first '=', so a value may itself contain one. Lines with no '=' or with
        // nothing before it are dropped without a message.
        const std::size_t equals = line.find('=');
        if (equals != Text::npos && equals > 0)
            sections[current][trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
    }
    return sections;
}

// Blank items are dropped: "a, b,," gives a and b, and an empty list gives no items, which
// conformance() reads as "this file must be refused".
std::vector<Text> split(const Text& list)
{
    std::vector<Text> items;
    std::stringstream stream(list);
    Text item;
    while (std::getline(stream, item, ','))
        if (!trimmed(item).empty())
            items.push_back(trimmed(item));
    return items;
}

// Raw 8-bit RGBA with every fully transparent pixel reduced to 0, so that the colour hidden
// under a transparent pixel does not count.
std::vector<std::uint8_t> normalised(std::vector<std::uint8_t> rgba)
{
    // The bound i + 3 < size() leaves a trailing incomplete pixel alone instead of reading past
    // the end.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i + 3] == 0)
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
    }
    return rgba;
}

// The composed frames are premultiplied; every pixel is either opaque or clear.
std::vector<std::uint8_t> rgbaOf(const Bitmap& frame)
{
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(frame.width()) * std::size_t(frame.height()) * 4);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const std::uint32_t pixel = frame.pixel(x, y);
            const unsigned alpha = pixel >> 24;
            // Undoes the premultiplication with rounding to nearest: alpha 128 and channel 64 give
            // (64 * 255 + 64) / 128 = 128, and at alpha 255 a channel comes back unchanged. Alpha
            // 0 is handled apart because it would divide by zero.
            const auto straight = [alpha](unsigned channel) {
                return std::uint8_t(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
            };
            rgba.push_back(straight((pixel >> 16) & 0xff));
            rgba.push_back(straight((pixel >> 8) & 0xff));
            rgba.push_back(straight(pixel & 0xff));
            rgba.push_back(std::uint8_t(alpha));
        }
    }
    return normalised(std::move(rgba));
}

// The suite's PNG frames, read through WIC like everything else here.
std::vector<std::uint8_t> pngRgba(const std::vector<std::uint8_t>& bytes)
{
    IWICImagingFactory* factory = wicFactory();
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    // Each call uses what the one before it made, so the chain stops at the first failure and the
    // result is empty. The stream reads the caller's bytes in place, so they must outlive the
    // decoder. The target format has straight alpha in R, G, B, A order, the same layout rgbaOf()
    // produces.
    if (!factory || FAILED(factory->CreateStream(&stream))
        || FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), DWORD(bytes.size())))
        || FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder))
        || FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height))
        || FAILED(factory->CreateFormatConverter(&converter))
        || FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppRGBA, WICBitmapDitherTypeNone, nullptr,
                                        0.0, WICBitmapPaletteTypeCustom)))
        return {};
    // The cast comes before the multiplication so that the product is formed in std::size_t, not
    // in 32-bit UINT.
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    if (FAILED(converter->CopyPixels(nullptr, width * 4, UINT(rgba.size()), rgba.data())))
        return {};
    return normalised(std::move(rgba));
}

std::vector<std::uint8_t> expectedPixels(const Text& suite, const Section& frame)
{
    // Raw "pixels" win over a PNG "image" when a section has both. With neither, the result is
    // empty and cannot equal a composed frame that has pixels.
    if (const auto pixels = frame.find("pixels"); pixels != frame.end())
        return normalised(readFile(suite + "/" + pixels->second));
    const auto image = frame.find("image");
    return image == frame.end() ? std::vector<std::uint8_t>() : pngRgba(readFile(suite + "/" + image->second));
}

// The suite's displayed frames as ranges of our frames: without force-animation an image that
// has no delay is merged into the frame of the images after it.
std::vector<std::size_t> lastImageOfEachFrame(const IndexedGif& gif, bool forceAnimation)
{
    // Holds the index of the image that completes each displayed frame. Delays 0, 0, 10, 0 give 2
    // and 3: the first two images merge into the third, and the last image ends a frame whatever
    // its delay. With forceAnimation the result is 0, 1, 2, 3.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        if (forceAnimation || i + 1 == gif.frames.size() || gif.frames[i].delay > 0)
            ends.push_back(i);
    }
    return ends;
}

void conformance(TestCase& test, const Text& suite, const Text& name)
{
    const std::map<Text, Section> conf = readConf(suite + "/" + name + ".conf");
    const auto found = conf.find("config");
    if (!test.check(found != conf.end(), "the case has a [config] section"))
        return;
    const Section& config = found->second;
    // A missing key reads as empty text, so a missing width or height becomes 0 through atoi and a
    // missing "frames" means a refusal is expected.
    const auto value = [&config](const char* key) {
        const auto entry = config.find(key);
        return entry == config.end() ? Text() : entry->second;
    };

    const std::vector<std::uint8_t> bytes = readFile(suite + "/" + value("input"));
    if (!test.check(!bytes.empty(), "the input file " + value("input") + " can be read"))
        return;
    Text error;
    const std::optional<IndexedGif> gif = decodeGif(bytes, &error);

    const std::vector<Text> frameNames = split(value("frames"));
    const KnownDifference* difference = knownDifference(name.c_str(), Platform::Windows);
    // The pointer is null for a case without a known difference, so it is tested before its kind
    // is read.
    const auto expected = [difference](Difference kind) { return difference && difference->kind == kind; };
    if (frameNames.empty()) {
        if (expected(Difference::ShownByUs)) {
            // The condition stays the one the suite wants, even though our decoder is known to
            // differ; the difference only changes how the outcome is reported.
            test.checkKnownFailure(!gif, "the suite expects this file to be refused", difference->reason);
            return;
        }
        if (test.check(!gif, "the suite expects this file to be refused"))
            test.check(!error.empty(), "a refusal says why");
        return;
    }

    if (expected(Difference::RefusedByUs)) {
        test.checkKnownFailure(gif.has_value(), "the file is decoded", difference->reason);
        return;
    }
    if (!test.check(gif.has_value(), "the file is decoded: " + error))
        return;

    const Size screen{std::atoi(value("width").c_str()), std::atoi(value("height").c_str())};
    test.check(gif->screen == screen, "the logical screen is " + value("width") + " x " + value("height"));

    const std::vector<std::size_t> ends = lastImageOfEachFrame(*gif, value("force-animation") == "yes");
    // The loop below indexes ends by the suite's frame number, so unequal counts must stop the
    // case here.
    if (!test.check(ends.size() == frameNames.size(), "the suite's frames are found among ours"))
        return;
    const std::vector<Bitmap> composed = composeFrames(*gif);
    for (std::size_t k = 0; k < frameNames.size(); ++k) {
        const auto frame = conf.find(frameNames[k]);
        // An index into gif->frames that is used for composed too, which relies on composeFrames()
        // giving one bitmap per image, in order.
        const std::size_t ours = ends[k];
        if (!test.check(frame != conf.end(), "the suite describes " + frameNames[k]))
            continue;
        test.check(composed[ours].width() == screen.width && composed[ours].height() == screen.height,
                   "frame " + std::to_string(k) + " has the screen's size");
        test.check(rgbaOf(composed[ours]) == expectedPixels(suite, frame->second),
                   "frame " + std::to_string(k) + " has the suite's pixels");
        // Compared only where the suite states a delay. For a merged frame it is the delay of its
        // last image, since the images before it had none.
        if (const auto delay = frame->second.find("delay"); delay != frame->second.end())
            test.check(gif->frames[ours].delay == std::atoi(delay->second.c_str()),
                       "frame " + std::to_string(k) + " has the delay " + delay->second);
    }

    // The earlier check counted displayed frames, this one counts images. Delays 0, 0, 10 match
    // one suite frame there but are three images here, which is what the MergedImages difference
    // covers.
    const bool sameCount = gif->frames.size() == frameNames.size();
    if (expected(Difference::MergedImages))
        test.checkKnownFailure(sameCount, "as many frames as the suite", difference->reason);
    else
        test.check(sameCount, "as many frames as the suite");
}

} // namespace

int main(int argc, char** argv)
{
    TestRun run("tst_gifconformance");
    const Text suite = argc > 1 ? argv[1] : "";
    std::ifstream list(suite + "/TESTS");
    // Without the suite the program reports one skipped case instead of failing. The empty name is
    // tested as well, because it would otherwise look for /TESTS at the root.
    if (suite.empty() || !list) {
        run.run("conformance", [](TestCase& test) { test.skip("the GIF conformance suite is not present"); });
        return run.finish();
    }
    Text name;
    while (std::getline(list, name)) {
        name = trimmed(name);
        // The lambda refers to name, which the next getline overwrites, so the case has to run
        // before run.run() returns.
        if (!name.empty())
            run.run(name, [&](TestCase& test) { conformance(test, suite, name); });
    }
    return run.finish();
}
