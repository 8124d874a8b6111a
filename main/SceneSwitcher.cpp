// The scene switcher: the three scene buttons and the exit button's two roles. A switch sets
// the four panel widths and the marker's Left and nothing else: the scenes' timers, sprites and
// pictures go on exactly as they are, seen or not.
#include "TmainForm.h"

#include "Application.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Timer.h"

namespace {

constexpr int ShownWidth = 1578;
constexpr int MarkerOffStand = -200;

} // namespace

void TmainForm::Btn_v_odnomClick(QObject*)
{
    GB0->setWidth(ShownWidth);
    GB1->setWidth(0);
    GB2->setWidth(0);
    GB3->setWidth(0);
    Img_str->setLeft(8);
    GB0->setDoubleBuffered(true);
}

void TmainForm::Btn_protivClick(QObject*)
{
    GB0->setWidth(0);
    GB1->setWidth(ShownWidth);
    GB2->setWidth(0);
    GB3->setWidth(0);
    Img_str->setLeft(378);
    GB1->setDoubleBuffered(true);
}

void TmainForm::Btn_expClick(QObject*)
{
    GB0->setWidth(0);
    GB1->setWidth(0);
    GB2->setWidth(ShownWidth);
    GB2->setDoubleBuffered(true);
    GB3->setWidth(0);
    Img_str->setLeft(748);
}

void TmainForm::Btn_closeClick(QObject*)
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
    GB0->setWidth(0);
    GB1->setWidth(0);
    GB2->setWidth(0);
    GB3->setWidth(ShownWidth);
    Img_str->setLeft(MarkerOffStand);
    // Anything already waiting (a click, a key, a tick) is handled here, to completion; a scene
    // button clicked now switches on to its scene and the steps below change nothing seen.
    Application::instance()->processMessages();
    Timer3->setEnabled(true);
    GB3->setDoubleBuffered(true);
}
