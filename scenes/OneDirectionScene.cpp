// The one-direction scene (panel GB0): a boat sails right along the X axis while the figure on
// it walks towards the bow; the figure's displacement is the sum of the two.
#include "TmainForm.h"

#include "Buttons.h"
#include "Label.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"
#include "StagedReveal.h"
#include "Timer.h"

namespace {

constexpr int BoatHome = 30;
constexpr int WalkerHome = 54;
// Pixels per tick. The walker gains one pixel on the boat each tick, so over a whole run of 241
// ticks the boat covers 723, the walker 964, and 241 of those are the walk along the deck.
constexpr int BoatStep = 3;
constexpr int WalkerStep = 4;
constexpr int BoatEnd = 750; // the motion ends once the boat is beyond it

} // namespace

void TmainForm::createOneDirectionScene()
{
    Label1 = new Label(GB0, "Label1",
                       "Рисунки и программа: команда «Ведарис»",
                       Font{"Arial", 19}, Colour{192, 192, 192}, {1248, 792});
    SB_pusk1 = new SpeedButton(GB0, "SB_pusk1", "старт", GB0->font(),
                                   {26, 353, 75, 25});
    SB_sbros1 = new SpeedButton(GB0, "SB_sbros1", "сброс", GB0->font(),
                                   {120, 353, 75, 25});
    Image6 = new PictureElement(GB0, "Image6", 8, 40,
                                {.transparent = false, .visible = true});
    Img_v1s1 = new PictureElement(GB0, "Img_v1s1", 30, 104,
                                  {.transparent = true, .visible = false});
    // Created before the sprite because later children are painted over earlier ones; the other
    // way round the boat would cover the figure walking on it.
    Img_kor = new PictureElement(GB0, "Img_kor", BoatHome, 267,
                                 {.transparent = true, .visible = true});
    RxGIF1 = new Sprite(GB0, "RxGIF1", WalkerHome, 218, {.animate = false});
    Img_form1 = new PictureElement(GB0, "Img_form1", 1216, 36,
                                   {.transparent = true, .visible = false});
    Img_v1s2 = new PictureElement(GB0, "Img_v1s2", 751, 104,
                                  {.transparent = true, .visible = false});
    Img_v1s = new PictureElement(GB0, "Img_v1s", 30, 64,
                                 {.transparent = true, .visible = false});

    SB_pusk1->onClick = [this] { SB_pusk1Click(SB_pusk1); };
    SB_sbros1->onClick = [this] { SB_sbros1Click(SB_sbros1); };
}

void TmainForm::SB_pusk1Click(Component*)
{
    // A start counts only with the boat at home, so a click in mid-run or after the end does
    // nothing until a reset. A second click before the first tick passes the test, but enabling a
    // running timer keeps its period.
    if (Img_kor->left() != BoatHome)
        return;
    Timer1->setEnabled(true);
    RxGIF1->setAnimate(true);
}

void TmainForm::Timer1Timer(Component*)
{
    Img_kor->setLeft(Img_kor->left() + BoatStep);
    RxGIF1->setLeft(RxGIF1->left() + WalkerStep);
    // The test follows the move: after 240 ticks the boat is at 750 and still goes on, and tick
    // 241 brings it to 753, with the walker at 1018, and starts the reveal.
    if (Img_kor->left() <= BoatEnd)
        return;
    // A local array is enough, although the reveal takes only a span of it, because
    // runStagedReveal returns after the last step.
    const RevealStep steps[] = {
        {RevealStep::Action::Show, Img_v1s1},
        {RevealStep::Action::Show, Img_v1s2},
        {RevealStep::Action::Show, Img_v1s},
        {RevealStep::Action::Show, Img_form1},
    };
    runStagedReveal(Timer1, RxGIF1, steps);
}

void TmainForm::SB_sbros1Click(Component*)
{
    // Stops the run as well as rewinding it, so the boat stays at home and the next start is
    // accepted. Handled inside a pause of the reveal, this hides the pictures shown so far, but
    // the steps still to come show theirs afterwards.
    Timer1->setEnabled(false);
    Img_kor->setLeft(BoatHome);
    RxGIF1->setLeft(WalkerHome);
    RxGIF1->setAnimate(false);
    Img_v1s1->setVisible(false);
    Img_v1s2->setVisible(false);
    Img_v1s->setVisible(false);
    Img_form1->setVisible(false);
}
