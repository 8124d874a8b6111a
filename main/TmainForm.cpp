// The window and its own controls, created in the order the window stores them. Each panel's
// contents are created by its scene's source file.
#include "TmainForm.h"

#include "Application.h"
#include "Buttons.h"
#include "Label.h"
#include "Panel.h"
#include "PictureElement.h"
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
    createOneDirectionScene();
    createOppositeDirectionsScene();
    createAngleScene();
    createStandScene();
    connectHandlers();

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

    Timer1 = new Timer(this, "Timer1", 20);
    Timer3 = new Timer(this, "Timer3", 10);
    Timer4 = new Timer(this, "Timer4", 20);
    Timer6 = new Timer(this, "Timer6", 60);
}

void TmainForm::connectHandlers()
{
    Btn_close->onClick = [this] { Btn_closeClick(Btn_close); };
    Btn_v_odnom->onClick = [this] { Btn_v_odnomClick(Btn_v_odnom); };
    Btn_exp->onClick = [this] { Btn_expClick(Btn_exp); };
    Btn_protiv->onClick = [this] { Btn_protivClick(Btn_protiv); };
    SB_pusk1->onClick = [this] { SB_pusk1Click(SB_pusk1); };
    SB_sbros1->onClick = [this] { SB_sbros1Click(SB_sbros1); };
    SpeedButton1->onClick = [this] { SpeedButton1Click(SpeedButton1); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(SpeedButton2); };
    SpeedButton5->onClick = [this] { SpeedButton5Click(SpeedButton5); };
    SpeedButton6->onClick = [this] { SpeedButton6Click(SpeedButton6); };
    Timer1->onTimer = [this] { Timer1Timer(Timer1); };
    Timer3->onTimer = [this] { Timer3Timer(Timer3); };
    Timer4->onTimer = [this] { Timer4Timer(Timer4); };
    Timer6->onTimer = [this] { Timer6Timer(Timer6); };
}
