// The angle scene (panel GB2): a raft drifts right with the current while the figure walks
// along its logs, across the current; the three displacements form a right triangle.
#include "TmainForm.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"
#include "StagedReveal.h"
#include "Timer.h"

namespace {

constexpr int RaftHome = 206;
constexpr Point WalkerHome{198, 55};
constexpr int RaftStep = 4;
constexpr Point WalkerStep{4, 1};
constexpr int RaftEnd = 720; // the motion ends once the raft is beyond it

} // namespace

void TmainForm::createAngleScene()
{
    Image14 = new PictureElement(GB2, "Image14", 8, 40,
                                 {.transparent = false, .visible = true});
    Img_plot = new PictureElement(GB2, "Img_plot", RaftHome, 100,
                                  {.transparent = true, .visible = true});
    SpeedButton5 = new SpeedButton(GB2, "SpeedButton5", "сброс", GB2->font(),
                                   {120, 353, 75, 25});
    SpeedButton6 = new SpeedButton(GB2, "SpeedButton6", "старт", GB2->font(),
                                   {26, 353, 75, 25});
    Img_3s1 = new PictureElement(GB2, "Img_3s1", 200, 98,
                                 {.transparent = true, .visible = false});
    Img_3s2 = new PictureElement(GB2, "Img_3s2", 683, 110,
                                 {.transparent = true, .visible = false});
    Img_s3 = new PictureElement(GB2, "Img_s3", 198, 107,
                                {.transparent = true, .visible = false});
    Img_3f = new PictureElement(GB2, "Img_3f", 1216, 40,
                                {.transparent = true, .visible = false});
    // Last in the panel, so the walker stays over the arrows revealed under it.
    Rx_plot = new Sprite(GB2, "Rx_plot", WalkerHome.x, WalkerHome.y,
                         {.animate = false});

    SpeedButton5->onClick = [this] { SpeedButton5Click(SpeedButton5); };
    SpeedButton6->onClick = [this] { SpeedButton6Click(SpeedButton6); };
}

void TmainForm::SpeedButton6Click(Component*)
{
    if (Img_plot->left() != RaftHome)
        return;
    Timer6->setEnabled(true);
    Rx_plot->setAnimate(true);
}

void TmainForm::Timer6Timer(Component*)
{
    Img_plot->setLeft(Img_plot->left() + RaftStep);
    Rx_plot->setLeft(Rx_plot->left() + WalkerStep.x);
    Rx_plot->setTop(Rx_plot->top() + WalkerStep.y);
    if (Img_plot->left() <= RaftEnd)
        return;
    const RevealStep steps[] = {
        {RevealStep::Action::Show, Img_3s1},
        {RevealStep::Action::Show, Img_3s2},
        {RevealStep::Action::Show, Img_s3},
        {RevealStep::Action::Show, Img_3f},
    };
    runStagedReveal(Timer6, Rx_plot, steps);
}

void TmainForm::SpeedButton5Click(Component*)
{
    // Leaves Timer6 and the walker's animation alone: a run in progress goes on from home.
    Img_plot->setLeft(RaftHome);
    Rx_plot->setLeft(WalkerHome.x);
    Rx_plot->setTop(WalkerHome.y);
    Img_3s1->setVisible(false);
    Img_3s2->setVisible(false);
    Img_s3->setVisible(false);
    Img_3f->setVisible(false);
}
