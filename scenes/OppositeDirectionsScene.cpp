// The opposite-directions scene (panel GB1): a flat wagon rolls right while the figure on it
// walks towards its rear; the figure's displacement is the difference of the two lengths.
// The arrow S2 is first shown level with S1 and then moved into place under it.
#include "TmainForm.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"
#include "StagedReveal.h"
#include "Timer.h"

namespace {

constexpr int PlatformHome = 20;
constexpr int WalkerHome = 420;
constexpr int PlatformStep = 5;
constexpr int WalkerStep = 3;
constexpr int PlatformEnd = 700; // the motion ends once the wagon reaches it
constexpr Point MovingArrowStored{839, 95};
constexpr int MovingArrowLoweredTop = 110;
constexpr int MovingArrowFinalLeft = 486;

} // namespace

void TmainForm::createOppositeDirectionsScene()
{
    Image9 = new PictureElement(GB1, "Image9", 8, 40,
                                {.transparent = false, .visible = true});
    Img_plat = new PictureElement(GB1, "Img_plat", PlatformHome, 268,
                                  {.transparent = true, .visible = true});
    SpeedButton1 = new SpeedButton(GB1, "SpeedButton1", "старт", GB1->font(),
                                   {26, 353, 75, 25});
    SpeedButton2 = new SpeedButton(GB1, "SpeedButton2", "сброс", GB1->font(),
                                   {120, 353, 75, 25});
    Rx_robot = new Sprite(GB1, "Rx_robot", WalkerHome, 205, {.animate = false});
    Img_2s2 = new PictureElement(GB1, "Img_2s2", MovingArrowStored.x,
                                 MovingArrowStored.y, {.transparent = true, .visible = false});
    Img_2s = new PictureElement(GB1, "Img_2s", 38, 105,
                                {.transparent = true, .visible = false});
    Img_2s1 = new PictureElement(GB1, "Img_2s1", 38, 70,
                                 {.transparent = true, .visible = false});
    Img_f2 = new PictureElement(GB1, "Img_f2", 1216, 40,
                                {.transparent = true, .visible = false});

    SpeedButton1->onClick = [this] { SpeedButton1Click(SpeedButton1); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(SpeedButton2); };
}

void TmainForm::SpeedButton1Click(Component*)
{
    if (Img_plat->left() != PlatformHome)
        return;
    Timer4->setEnabled(true);
    Rx_robot->setAnimate(true);
}

void TmainForm::Timer4Timer(Component*)
{
    Img_plat->setLeft(Img_plat->left() + PlatformStep);
    Rx_robot->setLeft(Rx_robot->left() + WalkerStep);
    if (Img_plat->left() < PlatformEnd)
        return;
    const RevealStep steps[] = {
        {RevealStep::Action::Show, Img_2s1},
        {RevealStep::Action::Show, Img_2s2},
        {RevealStep::Action::SetTop, Img_2s2, MovingArrowLoweredTop},
        {RevealStep::Action::SetLeft, Img_2s2, MovingArrowFinalLeft},
        {RevealStep::Action::Show, Img_2s},
        {RevealStep::Action::Show, Img_f2},
    };
    runStagedReveal(Timer4, Rx_robot, steps);
}

void TmainForm::SpeedButton2Click(Component*)
{
    // Leaves Timer4 and the walker's animation alone: a run in progress goes on from home.
    Img_plat->setLeft(PlatformHome);
    Rx_robot->setLeft(WalkerHome);
    Img_2s->setVisible(false);
    Img_2s1->setVisible(false);
    Img_2s2->setVisible(false);
    Img_2s2->setLeft(MovingArrowStored.x);
    Img_2s2->setTop(MovingArrowStored.y);
    Img_f2->setVisible(false);
}
