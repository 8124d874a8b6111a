// The window and its own controls, created in the order the window stores them. Each panel's
// contents are created by its scene's source file.
#include "TmainForm.h"

#include "Application.h"
#include "Buttons.h"
#include "Label.h"
#include "Panel.h"
#include "PictureElement.h"
#include "SceneTable.h"
#include "Sprite.h"
#include "Timer.h"
#include "WindowLayout.h"

TmainForm* mainForm = nullptr;

namespace {

using namespace WindowLayout;

Font captionFont(const char* family)
{
    return {family, 19};
}

// The window's own font; no control of the window uses it, each sets its own.
FormStyle windowStyle()
{
    return {.caption = "Ведарис",
            .font = {"MS Sans Serif", 11},
            // The stored client area; the creation handler replaces it by the outer size.
            .clientSize = StoredClientSize,
            .stayOnTop = true};
}

} // namespace

TmainForm::TmainForm(const FormEnvironment& environment)
    : Form("mainForm", windowStyle())
    , m_environment(environment)
{
    if (!m_environment.block)
        m_environment.block = &Application::blockingPause;
    Application::instance()->clearCloseRequest();

    createWindowControls();
    createScenes();
    connectSceneButtons();

    FormCreate(this);
}

TmainForm::~TmainForm()
{
    FormDestroy(this);
}

void TmainForm::createWindowControls()
{
    Img_str = new PictureElement(this, "Img_str", MarkerOneDirection, ButtonTop,
                                 {.transparent = true, .visible = true});
    GB2 = new Panel(this, "GB2", "Движение под углом", captionFont("MS Sans Serif"),
                    {PanelLeft, 0, 0, PanelHeight});
    GB0 = new Panel(this, "GB0", "Движение в одном направлении", captionFont("Arial"),
                    {PanelLeft, 0, 0, PanelHeight});
    Btn_close = new PushButton(this, "Btn_close", "выход", captionFont("Arial"), ExitButton);
    Btn_v_odnom = new PushButton(this, "Btn_v_odnom", "движение в одном направлении",
                                 captionFont("Arial"), OneDirectionButton);
    Btn_exp = new PushButton(this, "Btn_exp", "движение под углом", captionFont("Arial"),
                             AngleButton);
    Btn_protiv = new PushButton(this, "Btn_protiv", "в противоположных направлениях",
                                captionFont("Arial"), OppositeDirectionsButton);
    GB1 = new Panel(this, "GB1", "Движение в противоположных направлениях", captionFont("Arial"),
                    {PanelLeft, 0, 0, PanelHeight});
    GB3 = new Panel(this, "GB3", "Интерактивный стенд", captionFont("Arial"),
                    {PanelLeft, 0, ShownPanelWidth, PanelHeight});

    // Tab order: exit, one direction, at an angle, opposite directions, then the panels (which
    // are no tab stops, so Tab from a panel wraps round to the exit button).
    setTabOrder({Btn_close, Btn_v_odnom, Btn_exp, Btn_protiv, GB0, GB1, GB2, GB3});
}

void TmainForm::createScenes()
{
    // Every scene's timer exists before any scene's contents; each scene's file creates the
    // pictures, sprites and buttons of its panel and connects its own buttons.
    for (const SceneRow& row : scenes()) {
        Timer* timer = new Timer(this, row.timerName, row.timerIntervalMs);
        this->*row.timer = timer;
        timer->onTimer = [this, timer, tick = row.timerTick] { (this->*tick)(timer); };
    }
    for (const SceneRow& row : scenes())
        (this->*row.createContents)();
}

void TmainForm::connectSceneButtons()
{
    for (const SceneRow& row : scenes()) {
        PushButton* button = this->*row.button;
        button->onClick = [this, button, click = row.buttonClick] { (this->*click)(button); };
    }
}
