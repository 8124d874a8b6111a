// The window's scenes, one row each: the panel that shows it, the button that brings it up, where
// the marker stands then, its timer with the handler that ticks it, and what creates its
// contents. The switch, the start-up state, the timers and the scene buttons are made from these
// rows, so a new scene is one more row and one more source file under scenes/.
#pragma once

class Component;
class Panel;
class PushButton;
class Timer;
class TmainForm;

struct SceneRow {
    Panel* TmainForm::*panel;
    PushButton* TmainForm::*button;
    void (TmainForm::*buttonClick)(Component* sender);
    int markerLeft;
    Timer* TmainForm::*timer;
    const char* timerName;
    int timerIntervalMs;
    void (TmainForm::*timerTick)(Component* sender);
    void (TmainForm::*createContents)();
    // The home scene, shown at start and by the exit button: showing it processes pending
    // events and then makes sure its timer runs, which nothing else stops.
    bool home = false;
};
