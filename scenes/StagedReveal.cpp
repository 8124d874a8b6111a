// RevealPause and the staged reveal.
//
// The reveal runs inside the tick handler that detected the end and blocks the thread before
// each step. It deliberately has no guard against what is handled inside its pauses: a reset,
// a start, a panel switch, other timers' ticks (even another scene's whole reveal) and Escape
// all run there, at the step boundaries, and the remaining steps still run afterwards.
#include "StagedReveal.h"

#include "Application.h"
#include "PictureElement.h"
#include "Sprite.h"
#include "TmainForm.h"
#include "Timer.h"

void RevealStep::perform() const
{
    switch (action) {
    case Action::Show:
        element->setVisible(true);
        break;
    case Action::SetTop:
        element->setTop(value);
        break;
    case Action::SetLeft:
        element->setLeft(value);
        break;
    }
}

void TmainForm::RevealPause()
{
    // Dispatching first paints what the previous step changed, so the class sees each change
    // and then a still screen for the whole pause.
    Application::instance()->processMessages();
    m_environment.block(m_environment.revealPause);
}

void TmainForm::runStagedReveal(Timer* timer, Sprite* sprite, std::span<const RevealStep> steps)
{
    timer->setEnabled(false);
    sprite->setAnimate(false);
    for (const RevealStep& step : steps) {
        RevealPause();
        step.perform();
    }
}
