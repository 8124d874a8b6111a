// Every built-in picture decoded by the Windows program (its embedded resources, the Windows
// Imaging Component, the shared composition) against what the Linux build decodes from the
// same files (a dump written by write_picture_reference): the same embedded files; for a GIF
// the same logical screen and stored frames (rectangles, delays, disposal, transparent index,
// colour table, every index), the same still picture in both forms and the same animation,
// pixel for pixel; for a JPEG the same size and pixels within the rounding of two decoders.
//
//   tst_builtinpictures <dump file>
#include "PictureComparison.h"
#include "PictureDump.h"
#include "PictureSource.h"
#include "TestRun.h"
#include "Win32PictureLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// libjpeg-turbo (Qt's JPEG reader) and the Windows Imaging Component (wine's, where these tests
// run) reconstruct the chroma of our 2 x 2 subsampled JPEGs differently, so the colours differ
// a little everywhere and more along sharp colour edges. Measured on the three backgrounds:
// mean 0.64 to 1.26 levels, 99 % of pixels within 9 to 16, at most 38 to 52. The limits below
// leave room above that, yet a picture shifted by one pixel (99 % within 37 to 121, at most
// 247) or with red and blue swapped (mean 41 to 77) fails.
constexpr Difference kJpegTolerance{2.0, 24, 64};

Text capitals(Text text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

void comparePicture(TestCase& test, const DumpedPicture& reference)
{
    const Text file = embeddedPictureFile(reference.name);
    if (!test.check(file == reference.file, "the embedded file is " + reference.file + ", not '" + file + "'"))
        return;
    const bool jpeg = !reference.gif;
    const Difference& tolerance = jpeg ? kJpegTolerance : kExact;

    Text error;
    const std::optional<Picture> still = builtInPicture(reference.name, &error);
    if (test.check(still.has_value(), "the still picture is decoded: " + error) && reference.still) {
        test.check(still->hasTransparentIndex == reference.still->hasTransparentIndex, "the transparent index is marked alike");
        comparePixels(test, still->image, reference.still->image, tolerance, "the transparent form");
        comparePixels(test, still->opaque, reference.still->opaque, tolerance, "the opaque form");
        test.check(!still->opaque.hasAlpha(), "the opaque form is opaque");
        // Decoded once: every element of the name gets the same pixels.
        const std::optional<Picture> again = builtInPicture(reference.name);
        test.check(again && again->image.pixels() == still->image.pixels(), "a second element shares the pixels");
    }
    if (jpeg)
        return;

    const std::optional<IndexedGif> gif = decodeGif(embeddedPictureBytes(reference.name), &error);
    if (test.check(gif.has_value(), "the GIF is decoded: " + error))
        compareGif(test, *gif, *reference.gif);

    const std::optional<FrameSequence> animation = builtInAnimation(reference.name, &error);
    if (!test.check(animation.has_value(), "the animation is decoded: " + error)
        || !test.check(reference.animation.has_value(), "the reference holds the GIF's animation"))
        return;
    test.check(animation->screen == reference.animation->screen, "the animation's screen");
    test.check(animation->durationsMs == reference.animation->durationsMs, "the frame durations");
    if (!test.check(animation->frames.size() == reference.animation->frames.size(), "the number of frames"))
        return;
    for (std::size_t i = 0; i < animation->frames.size(); ++i)
        comparePixels(test, animation->frames[i], reference.animation->frames[i], kExact, "composed frame " + std::to_string(i));
}

} // namespace

int main(int argc, char** argv)
{
    const auto sameFiles = [](TestCase& test, const std::vector<DumpedPicture>& reference) {
        std::vector<Text> ours = embeddedPictureFiles();
        std::vector<Text> theirs;
        for (const DumpedPicture& picture : reference)
            theirs.push_back(capitals(picture.file));
        std::sort(ours.begin(), ours.end());
        std::sort(theirs.begin(), theirs.end());
        for (const Text& file : theirs)
            test.check(std::binary_search(ours.begin(), ours.end(), file), file + " is embedded");
        for (const Text& file : ours)
            test.check(std::binary_search(theirs.begin(), theirs.end(), file), file + " is embedded on Linux too");
    };
    return runAgainstDump("tst_builtinpictures", argc, argv, sameFiles, &comparePicture);
}
