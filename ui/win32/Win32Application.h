// The application's Win32 side: the message loop with its keyboard handling, the timer queue,
// the windows it repaints at once, and the task-bar window that owns the forms.
//
// The forms are tool windows, which have no task-bar button of their own, so the program's
// task-bar entry belongs to a window of its own: captioned with the program file's name, with the
// program's icon, and of no size, so that nothing of it is seen. It owns every form, so that
// minimising it from the task bar hides them and restoring it shows them again.
#pragma once

#include "Application.h"
#include "TimerQueue.h"
#include "Win32Api.h"

#include <vector>

class Form;
class Win32Form;

struct Application::Native {
    HINSTANCE instance = nullptr;
    HWND taskBarWindow = nullptr;
    TimerQueue timers;
    // In creation order; the first is the main form that the task-bar entry stands for.
    std::vector<Win32Form*> forms;

    // Dispatches what is waiting on the thread's queue until it is empty. With stopOnClose, it
    // returns as soon as a dispatched message has asked for the close.
    void dispatchMessages(bool stopOnClose);
    // Paints now what is waiting to be painted in every form.
    void updateWindows();
    // Shows the task-bar entry (once the main form is first shown).
    void showTaskBarEntry();
};
