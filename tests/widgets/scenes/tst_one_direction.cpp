// The one-direction scene's own case: the walker keeps its frame when a reset stops it, as it
// does only here, and when the end of a run does; the next start goes on from that frame. What
// the three demonstrations share is in tst_demonstrations.cpp.
#include "FormFixture.h"

#include "Buttons.h"
#include "PictureElement.h"
#include "Sprite.h"

namespace {

void walkerKeepsItsFrame()
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK_EQUAL(form.RxGIF1->frameCount(), 5);
    CHECK_EQUAL(form.RxGIF1->frameIndex(), 0);
    form.SB_pusk1->click();
    CHECK(waitFor([&] { return form.RxGIF1->frameIndex() == 3; }, std::chrono::milliseconds(3000)));
    // Stopped by a reset: the frame stays.
    form.SB_sbros1->click();
    waitProcessing(std::chrono::milliseconds(400));
    CHECK_EQUAL(form.RxGIF1->frameIndex(), 3);
    // The next start goes on from there, within one frame duration, never back to 0.
    form.SB_pusk1->click();
    CHECK(waitFor([&] { return form.RxGIF1->frameIndex() != 3; }, std::chrono::milliseconds(1000)));
    CHECK_EQUAL(form.RxGIF1->frameIndex(), 4);
    // Stopped by the end of a run: the frame stays too.
    form.Timer1->setEnabled(false);
    form.Img_kor->setLeft(750);
    form.Timer1->setEnabled(true);
    const int frameAtStop = form.RxGIF1->frameIndex();
    FormFixture::tick(form.Timer1);
    CHECK(!form.RxGIF1->animate());
    waitProcessing(std::chrono::milliseconds(400));
    CHECK_EQUAL(form.RxGIF1->frameIndex(), frameAtStop);
}

} // namespace

int main(int argc, char** argv)
{
    return WindowTests("tst_one_direction")
        .add("walkerKeepsItsFrame", walkerKeepsItsFrame)
        .run(argc, argv);
}
