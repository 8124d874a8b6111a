// The scene switcher: the three scene buttons and the exit button's two roles. A switch sets
// the four panel widths and the marker's Left and nothing else: the scenes' timers, sprites and
// pictures go on exactly as they are, seen or not.
#include "TmainForm.h"

#include "Application.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Timer.h"
#include "WindowLayout.h"

using namespace WindowLayout;

void TmainForm::Btn_v_odnomClick(Component*)
{
    GB0->setWidth(ShownPanelWidth);
    GB1->setWidth(HiddenPanelWidth);
    GB2->setWidth(HiddenPanelWidth);
    GB3->setWidth(HiddenPanelWidth);
    Img_str->setLeft(MarkerOneDirection);
}

void TmainForm::Btn_protivClick(Component*)
{
    GB0->setWidth(HiddenPanelWidth);
    GB1->setWidth(ShownPanelWidth);
    GB2->setWidth(HiddenPanelWidth);
    GB3->setWidth(HiddenPanelWidth);
    Img_str->setLeft(MarkerOppositeDirections);
}

void TmainForm::Btn_expClick(Component*)
{
    GB0->setWidth(HiddenPanelWidth);
    GB1->setWidth(HiddenPanelWidth);
    GB2->setWidth(ShownPanelWidth);
    GB3->setWidth(HiddenPanelWidth);
    Img_str->setLeft(MarkerAngle);
}

void TmainForm::Btn_closeClick(Component*)
{
    // The only thing looked at is whether the stand is shown.
    if (GB3->width() != 0) {
        Close();
        return;
    }
    backToStand();
}

void TmainForm::backToStand()
{
    GB0->setWidth(HiddenPanelWidth);
    GB1->setWidth(HiddenPanelWidth);
    GB2->setWidth(HiddenPanelWidth);
    GB3->setWidth(ShownPanelWidth);
    Img_str->setLeft(MarkerOffWindow);
    // Anything already waiting (a click, a key, a tick) is handled here, to completion; a scene
    // button clicked now switches on to its scene and the steps below change nothing seen.
    Application::instance()->processMessages();
    Timer3->setEnabled(true);
}
