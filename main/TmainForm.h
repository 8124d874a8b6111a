// The program's one window: it owns every control and timer for the whole run, and the
// controls are the state. The scenes' handlers are members too, each defined in its scene's
// source file, and read and write control properties step for step.
#pragma once

#include "Form.h"

#include <chrono>
#include <functional>
#include <span>

class DisplayMode;
class Label;
class Panel;
class PictureElement;
class PushButton;
class SpeedButton;
class Sprite;
class Timer;
struct RevealStep;
struct SceneRow;

// What the window needs from its surroundings. The program passes the real display switch, the
// half-second reveal pause and the blocking sleep; tests pass a recording display and may
// shorten the pause or watch it.
struct FormEnvironment {
    DisplayMode* display = nullptr;
    std::chrono::milliseconds revealPause{500};
    std::function<void(std::chrono::milliseconds)> block = {};
};

class TmainForm : public Form {
public:
    explicit TmainForm(const FormEnvironment& environment);
    ~TmainForm() override;

    // The window's controls, in the order the window declares them.
    PushButton* Btn_close = nullptr;
    PushButton* Btn_v_odnom = nullptr;
    PushButton* Btn_exp = nullptr;
    PushButton* Btn_protiv = nullptr;
    Panel* GB0 = nullptr;
    Panel* GB1 = nullptr;
    Label* Label1 = nullptr;
    Panel* GB2 = nullptr;
    Panel* GB3 = nullptr;
    PictureElement* Img_str = nullptr;
    Timer* Timer1 = nullptr;
    SpeedButton* SB_pusk1 = nullptr;
    SpeedButton* SB_sbros1 = nullptr;
    PictureElement* Image6 = nullptr;
    PictureElement* Img_v1s1 = nullptr;
    PictureElement* Img_kor = nullptr;
    Sprite* RxGIF1 = nullptr;
    PictureElement* Img_form1 = nullptr;
    PictureElement* Image8 = nullptr;
    Timer* Timer3 = nullptr;
    Sprite* Rx_a = nullptr;
    PictureElement* Image9 = nullptr;
    PictureElement* Img_plat = nullptr;
    Timer* Timer4 = nullptr;
    SpeedButton* SpeedButton1 = nullptr;
    SpeedButton* SpeedButton2 = nullptr;
    Sprite* Rx_robot = nullptr;
    PictureElement* Img_2s2 = nullptr;
    PictureElement* Img_2s = nullptr;
    PictureElement* Img_2s1 = nullptr;
    PictureElement* Image14 = nullptr;
    PictureElement* Img_plot = nullptr;
    Timer* Timer6 = nullptr;
    SpeedButton* SpeedButton5 = nullptr;
    SpeedButton* SpeedButton6 = nullptr;
    PictureElement* Img_3s1 = nullptr;
    PictureElement* Img_3s2 = nullptr;
    PictureElement* Img_s3 = nullptr;
    PictureElement* Img_3f = nullptr;
    Sprite* Rx_plot = nullptr;
    PictureElement* Img_v1s2 = nullptr;
    PictureElement* Img_v1s = nullptr;
    PictureElement* Img_f2 = nullptr;
    Sprite* Rx_pt = nullptr;
    PictureElement* Image1 = nullptr;
    Label* Label2 = nullptr;

    // The handlers, in the order the window declares them. Each ignores its sender.
    void FormKeyPress(Component* sender, char& key);
    void FormCreate(Component* sender);
    void Btn_closeClick(Component* sender);
    void FormActivate(Component* sender);
    void Btn_protivClick(Component* sender);
    void Btn_expClick(Component* sender);
    void Btn_v_odnomClick(Component* sender);
    void FormDestroy(Component* sender);
    void SB_pusk1Click(Component* sender);
    void Timer1Timer(Component* sender);
    void SB_sbros1Click(Component* sender);
    void Timer3Timer(Component* sender);
    void Timer4Timer(Component* sender);
    void SpeedButton1Click(Component* sender);
    void SpeedButton2Click(Component* sender);
    void SpeedButton6Click(Component* sender);
    void Timer6Timer(Component* sender);
    void SpeedButton5Click(Component* sender);

    // The scenes, one row each (SceneTable.cpp), in the order of their panels.
    static constexpr std::size_t SceneCount = 4;
    static std::span<const SceneRow> scenes();

    // Closing the window ends the program once the outermost running handler has returned.
    void Close();

    // The size the screen had at start, restored when the window is destroyed.
    std::uint16_t SavedScreenWidth = 0;
    std::uint16_t SavedScreenHeight = 0;

    // The window's own events, as the toolkit reports them.
    void keyPress(char& key) override;
    void closeQuery() override;
    void activated() override;

private:
    void createWindowControls();
    void createOneDirectionScene();
    void createOppositeDirectionsScene();
    void createAngleScene();
    void createStandScene();
    void createScenes();
    void connectSceneButtons();

    // Shows one scene's panel and hides the others by width, and moves the marker beside its
    // button; the home scene then also processes pending events and makes sure its timer runs.
    void showScene(const SceneRow& shown);
    void setPanelWidths(const SceneRow& shown);
    static const SceneRow& homeScene();
    static const SceneRow& sceneOf(PushButton* TmainForm::*button);

    // The staged reveal that ends each demonstration.
    void RevealPause();
    void runStagedReveal(Timer* timer, Sprite* sprite, std::span<const RevealStep> steps);

    void SetDisplayMode(std::uint16_t width, std::uint16_t height);
    Point centredFramePosition() const;

    FormEnvironment m_environment;
};

// The one window of the running program.
extern TmainForm* mainForm;
