// The window and its own controls, created in the order the window stores them. Each panel's
// contents are created by its scene's source file.
#include "TmainForm.h"

#include "Application.h"
#include "Buttons.h"
#include "Fonts.h"
#include "Label.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Sprite.h"
#include "Timer.h"
#include "WindowLayout.h"
#include "WindowPlacement.h"

TmainForm* mainForm = nullptr;

namespace {

using namespace WindowLayout;

QFont captionFont(const char* family)
{
    return pixelFont(QString::fromLatin1(family), 19);
}

} // namespace

TmainForm::TmainForm(const FormEnvironment& environment)
    // A normal window, not a tool window: task bars list only normal ones, and a minimised
    // window without a task-bar entry could not be brought back. Stays on top, close box alone.
    : QWidget(nullptr,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_environment(environment)
{
    if (!m_environment.block)
        m_environment.block = &Application::blockingPause;
    Application::instance()->clearCloseRequest();
    m_placement = new WindowPlacement(this);
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(QStringLiteral("Ведарис"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
    setAutoFillBackground(true);
    // The stored client area; the creation handler replaces it by the outer size.
    setFixedSize(StoredClientSize);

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
    Img_str = new PictureElement(this, QStringLiteral("Img_str"), MarkerOneDirection, ButtonTop,
                                 {.transparent = true, .visible = true});
    GB2 = new Panel(this, QStringLiteral("GB2"), QStringLiteral("Движение под углом"),
                    captionFont("MS Sans Serif"), {PanelLeft, 0, 0, PanelHeight});
    GB0 = new Panel(this, QStringLiteral("GB0"), QStringLiteral("Движение в одном направлении"),
                    captionFont("Arial"), {PanelLeft, 0, 0, PanelHeight});
    Btn_close = new PushButton(this, QStringLiteral("Btn_close"), QStringLiteral("выход"),
                               ExitButton);
    Btn_v_odnom = new PushButton(this, QStringLiteral("Btn_v_odnom"),
                                 QStringLiteral("движение в одном направлении"),
                                 OneDirectionButton);
    Btn_exp = new PushButton(this, QStringLiteral("Btn_exp"), QStringLiteral("движение под углом"),
                             AngleButton);
    Btn_protiv = new PushButton(this, QStringLiteral("Btn_protiv"),
                                QStringLiteral("в противоположных направлениях"),
                                OppositeDirectionsButton);
    GB1 = new Panel(this, QStringLiteral("GB1"),
                    QStringLiteral("Движение в противоположных направлениях"),
                    captionFont("Arial"), {PanelLeft, 0, 0, PanelHeight});
    GB3 = new Panel(this, QStringLiteral("GB3"), QStringLiteral("Интерактивный стенд"),
                    captionFont("Arial"), {PanelLeft, 0, ShownPanelWidth, PanelHeight});

    for (PushButton* button : {Btn_close, Btn_v_odnom, Btn_exp, Btn_protiv})
        button->setFont(captionFont("Arial"));

    // Tab order: exit, one direction, at an angle, opposite directions, then the panels (which
    // are no tab stops, so Tab from a panel wraps round to the exit button).
    QWidget::setTabOrder(Btn_close, Btn_v_odnom);
    QWidget::setTabOrder(Btn_v_odnom, Btn_exp);
    QWidget::setTabOrder(Btn_exp, Btn_protiv);
    QWidget::setTabOrder(Btn_protiv, GB0);
    QWidget::setTabOrder(GB0, GB1);
    QWidget::setTabOrder(GB1, GB2);
    QWidget::setTabOrder(GB2, GB3);

    Timer1 = new Timer(this, QStringLiteral("Timer1"), 20);
    Timer3 = new Timer(this, QStringLiteral("Timer3"), 10);
    Timer4 = new Timer(this, QStringLiteral("Timer4"), 20);
    Timer6 = new Timer(this, QStringLiteral("Timer6"), 60);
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
