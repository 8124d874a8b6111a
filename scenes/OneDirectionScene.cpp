// The one-direction scene (panel GB0): a boat sails right along the X axis while the figure on
// it walks towards the bow; the figure's displacement is the sum of the two.
#include "TmainForm.h"

#include "Buttons.h"
#include "Fonts.h"
#include "Label.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"
#include "StagedReveal.h"
#include "Timer.h"

namespace {

constexpr int BoatHome = 30;
constexpr int WalkerHome = 54;
constexpr int BoatStep = 3;
constexpr int WalkerStep = 4;
constexpr int BoatEnd = 750; // the motion ends once the boat is beyond it

} // namespace

void TmainForm::createOneDirectionScene()
{
    Label1 = new Label(GB0, QStringLiteral("Label1"),
                       QStringLiteral("Рисунки и программа: команда «Ведарис»"),
                       pixelFont(QStringLiteral("Arial"), 19), QPalette::WindowText,
                       QColor(192, 192, 192), {1248, 792});
    SB_pusk1 = new SpeedButton(GB0, QStringLiteral("SB_pusk1"), QStringLiteral("старт"),
                               {26, 353, 75, 25});
    SB_sbros1 = new SpeedButton(GB0, QStringLiteral("SB_sbros1"), QStringLiteral("сброс"),
                                {120, 353, 75, 25});
    Image6 = new PictureElement(GB0, QStringLiteral("Image6"), 8, 40,
                                {.transparent = false, .visible = true});
    Img_v1s1 = new PictureElement(GB0, QStringLiteral("Img_v1s1"), 30, 104,
                                  {.transparent = true, .visible = false});
    Img_kor = new PictureElement(GB0, QStringLiteral("Img_kor"), BoatHome, 267,
                                 {.transparent = true, .visible = true});
    RxGIF1 = new Sprite(GB0, QStringLiteral("RxGIF1"), WalkerHome, 218, {.animate = false});
    Img_form1 = new PictureElement(GB0, QStringLiteral("Img_form1"), 1216, 36,
                                   {.transparent = true, .visible = false});
    Img_v1s2 = new PictureElement(GB0, QStringLiteral("Img_v1s2"), 751, 104,
                                  {.transparent = true, .visible = false});
    Img_v1s = new PictureElement(GB0, QStringLiteral("Img_v1s"), 30, 64,
                                 {.transparent = true, .visible = false});
}

void TmainForm::SB_pusk1Click(QObject*)
{
    if (Img_kor->left() != BoatHome)
        return;
    Timer1->setEnabled(true);
    RxGIF1->setAnimate(true);
}

void TmainForm::Timer1Timer(QObject*)
{
    Img_kor->setLeft(Img_kor->left() + BoatStep);
    RxGIF1->setLeft(RxGIF1->left() + WalkerStep);
    if (Img_kor->left() <= BoatEnd)
        return;
    const RevealStep steps[] = {
        {RevealStep::Action::Show, Img_v1s1},
        {RevealStep::Action::Show, Img_v1s2},
        {RevealStep::Action::Show, Img_v1s},
        {RevealStep::Action::Show, Img_form1},
    };
    runStagedReveal(Timer1, RxGIF1, steps);
}

void TmainForm::SB_sbros1Click(QObject*)
{
    Timer1->setEnabled(false);
    Img_kor->setLeft(BoatHome);
    RxGIF1->setLeft(WalkerHome);
    RxGIF1->setAnimate(false);
    Img_v1s1->setVisible(false);
    Img_v1s2->setVisible(false);
    Img_v1s->setVisible(false);
    Img_form1->setVisible(false);
}
