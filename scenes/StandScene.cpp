// The interactive stand (panel GB3), the home scene: over a city a bird flies left and a car
// drives right, each jumping back to its starting side, for as long as the program runs.
#include "TmainForm.h"

#include "Label.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"

namespace {

constexpr int BirdStep = -1;
constexpr int BirdJumpBelow = 2; // a Left less than this jumps back
constexpr int BirdRestart = 1120;
constexpr int CarStep = 2;
constexpr int CarJumpAbove = 1126; // a Left greater than this jumps back
constexpr int CarRestart = -30;

} // namespace

void TmainForm::createStandScene()
{
    Image8 = new PictureElement(GB3, "Image8", 8, 52,
                                {.transparent = false, .visible = true});
    Rx_a = new Sprite(GB3, "Rx_a", -4, 328, {.animate = true});
    Rx_pt = new Sprite(GB3, "Rx_pt", BirdRestart, 80, {.animate = true});
    Image1 = new PictureElement(GB3, "Image1", 1216, 48,
                                {.transparent = true, .visible = true});
    Label2 = new Label(GB3, "Label2",
                       "Физика 7–9 · относительность движения",
                       Font{"Arial Unicode MS", 16, true}, SystemColour::DarkShadow,
                       {1220, 350});
}

void TmainForm::Timer3Timer(Component*)
{
    Rx_pt->setLeft(Rx_pt->left() + BirdStep);
    if (Rx_pt->left() < BirdJumpBelow)
        Rx_pt->setLeft(BirdRestart);
    Rx_a->setLeft(Rx_a->left() + CarStep);
    if (Rx_a->left() > CarJumpAbove)
        Rx_a->setLeft(CarRestart);
}
