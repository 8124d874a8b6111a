// The scene switcher: the three scene buttons and the exit button's two roles. A switch sets
// the panel widths and the marker's Left and nothing else: the scenes' timers, sprites and
// pictures go on exactly as they are, seen or not. Which scene is shown is the panels' widths.
#include "TmainForm.h"

#include "Application.h"
#include "Panel.h"
#include "PictureElement.h"
#include "SceneTable.h"
#include "Timer.h"
#include "WindowLayout.h"

void TmainForm::Btn_v_odnomClick(Component*) { showScene(sceneOf(&TmainForm::Btn_v_odnom)); }
void TmainForm::Btn_protivClick(Component*) { showScene(sceneOf(&TmainForm::Btn_protiv)); }
void TmainForm::Btn_expClick(Component*) { showScene(sceneOf(&TmainForm::Btn_exp)); }

void TmainForm::Btn_closeClick(Component*)
{
    // The only thing looked at is whether the stand is shown.
    if ((this->*homeScene().panel)->width() != 0) {
        Close();
        return;
    }
    showScene(homeScene());
}

void TmainForm::setPanelWidths(const SceneRow& shown)
{
    for (const SceneRow& row : scenes())
        (this->*row.panel)->setWidth(&row == &shown ? WindowLayout::ShownPanelWidth
                                                    : WindowLayout::HiddenPanelWidth);
}

void TmainForm::showScene(const SceneRow& shown)
{
    setPanelWidths(shown);
    Img_str->setLeft(shown.markerLeft);
    if (!shown.home)
        return;
    // Anything already waiting (a click, a key, a tick) is handled here, to completion; a scene
    // button clicked now switches on to its scene and the steps below change nothing seen.
    Application::instance()->processMessages();
    (this->*shown.timer)->setEnabled(true);
}
