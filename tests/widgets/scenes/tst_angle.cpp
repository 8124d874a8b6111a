// The angle scene's own case: its walker is the last element of its panel, so it stays painted
// over the arrows the reveal uncovers under it. What the three demonstrations share is in
// tst_demonstrations.cpp.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"

#include <cstdint>
#include <cstdio>

namespace {

Text colour(std::uint32_t pixel)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(pixel & 0xffffffu));
    return text;
}

void walkerStaysOverTheArrows()
{
    FormFixture f;
    TmainForm& form = *f.form;
    // Last in its panel's paint order: the walker covers whatever is revealed under it.
    CHECK_EQUAL(form.GB2->children().back(), form.Rx_plot);
    CHECK(form.Rx_plot->frameCount() > 0);
    CHECK(!form.Img_s3->bitmap().isNull());

    form.Btn_exp->click();
    form.show();
    Application::instance()->processMessages();
    form.SpeedButton6->click();
    FormFixture::runUntilStopped(form.Timer6);
    // Put the walker on the slanted arrow and grab the spot with and without each of the two:
    // wherever both are opaque, what shows must be the walker.
    moveTo(*form.Rx_plot, placeOf(*form.Img_s3) + Point{240, 55});
    const Rect spot = form.Rx_plot->bounds();
    auto grab = [&](bool arrow, bool walker) {
        form.Img_s3->setVisible(arrow);
        form.Rx_plot->setVisible(walker);
        return grabbed(*form.GB2, spot);
    };
    const Bitmap both = grab(true, true);
    const Bitmap walkerOnly = grab(false, true);
    const Bitmap arrowOnly = grab(true, false);
    const Bitmap neither = grab(false, false);
    form.Rx_plot->setVisible(true);
    // Every pixel read below lies inside each of the four pictures.
    for (const Bitmap* picture : {&both, &walkerOnly, &arrowOnly, &neither})
        CHECK_EQUAL((Size{picture->width(), picture->height()}), spot.size());

    int overlapping = 0;
    for (int y = 0; y < spot.height; ++y)
        for (int x = 0; x < spot.width; ++x) {
            const bool arrowHere = arrowOnly.pixel(x, y) != neither.pixel(x, y);
            const bool walkerHere = walkerOnly.pixel(x, y) != neither.pixel(x, y);
            if (!arrowHere || !walkerHere)
                continue;
            ++overlapping;
            CHECK_MESSAGE(both.pixel(x, y) == walkerOnly.pixel(x, y),
                          "at (" + std::to_string(x) + ", " + std::to_string(y) + ") "
                              + colour(both.pixel(x, y)) + " shows, the walker is "
                              + colour(walkerOnly.pixel(x, y)));
        }
    CHECK_MESSAGE(overlapping > 0, "the arrow must pass under the walker for this check");
}

} // namespace

int main(int argc, char** argv)
{
    return WindowTests("tst_angle")
        .add("walkerStaysOverTheArrows", walkerStaysOverTheArrows)
        .run(argc, argv);
}
