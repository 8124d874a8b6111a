// Every built-in GIF as the browser build reads it (its embedded bytes, our GIF reader, the
// shared composition) against what the Linux build decodes from the same files (a dump written
// by write_picture_reference): the same embedded files; the same logical screen and stored
// frames (rectangles, delays, disposal, transparent index, colour table, every index), the same
// still picture in both forms and every composed frame of the animation, pixel for pixel. The
// JPEGs are decoded by the browser, which node has not: the page's picture comparison
// (e2e/same_picture.sh) holds them on the screen.
//
//   node tst_builtinpictures.js <dump file>
#include "EmbeddedPictures.h"
#include "PictureBuilding.h"
#include "PictureComparison.h"


namespace {

void comparePicture(TestCase& test, const DumpedPicture& reference)
{
    const EmbeddedPicture* file = embeddedPicture(reference.name);
    if (!test.check(file && reference.file == file->fileName, "the embedded file is " + reference.file))
        return;
    if (!reference.gif)
        return;
    Text error;
    const std::optional<IndexedGif> gif = readGif(file->bytes, &error);
    if (!test.check(gif.has_value(), "the GIF is read: " + error))
        return;
    compareGif(test, *gif, *reference.gif);

    const Picture still = stillPicture(*gif);
    if (test.check(reference.still.has_value(), "the reference holds the still picture")) {
        test.check(still.hasTransparentIndex == reference.still->hasTransparentIndex, "the transparent index is marked alike");
        comparePixels(test, still.image, reference.still->image, kExact, "the transparent form");
        comparePixels(test, still.opaque, reference.still->opaque, kExact, "the opaque form");
    }
    const FrameSequence animation = frameSequence(*gif);
    if (!test.check(reference.animation.has_value(), "the reference holds the GIF's animation"))
        return;
    test.check(animation.screen == reference.animation->screen, "the animation's screen");
    test.check(animation.durationsMs == reference.animation->durationsMs, "the frame durations");
    if (!test.check(animation.frames.size() == reference.animation->frames.size(), "the number of frames"))
        return;
    for (std::size_t i = 0; i < animation.frames.size(); ++i)
        comparePixels(test, animation.frames[i], reference.animation->frames[i], kExact, "composed frame " + std::to_string(i));
}

} // namespace

int main(int argc, char** argv)
{
    return runAgainstDump("tst_builtinpictures", argc, argv, {}, &comparePicture);
}
