// The application object on Win32: start-up (common controls, the task-bar window), the message
// loop, pending-event processing, the blocking pause and the deferred close.
#include "Win32Application.h"

#include "Form.h"
#include "NativeControl.h"
#include "ProgramName.h"
#include "Win32Fonts.h"
#include "Win32Form.h"
#include "Win32Keyboard.h"
#include "Win32Surface.h"

#include <commctrl.h>

#include <cstdio>

namespace {

Application* s_application = nullptr;

constexpr wchar_t TaskBarClassName[] = L"VedarisApplication";

Form* mainForm()
{
    Application::Native& native = Application::instance()->native();
    return native.forms.empty() ? nullptr : &native.forms.front()->form();
}

LRESULT CALLBACK taskBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // "Close window" on the task-bar entry: the same path as the form's close box.
        if (Form* form = mainForm())
            form->closeQuery();
        return 0;
    case WM_ACTIVATE:
        // Activated from the task bar: the main form is what the user wants.
        if (LOWORD(wParam) != WA_INACTIVE) {
            Application::Native& native = Application::instance()->native();
            if (!native.forms.empty() && IsWindowVisible(native.forms.front()->hwnd()))
                SetActiveWindow(native.forms.front()->hwnd());
            return 0;
        }
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND createTaskBarWindow(HINSTANCE instance, const std::wstring& caption)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = taskBarWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    if (!windowClass.hIcon)
        windowClass.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = TaskBarClassName;
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, TaskBarClassName, caption.c_str(),
                           WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                           GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                           0, 0, nullptr, nullptr, instance, nullptr);
}

} // namespace

Application::Application(int& argc, char** argv)
    : m_native(std::make_unique<Native>())
{
    s_application = this;
    m_native->instance = GetModuleHandleW(nullptr);
    // The buttons, group boxes and frames take the desktop's visual style through the common
    // controls 6 that the program's manifest asks for.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    m_native->taskBarWindow =
        createTaskBarWindow(m_native->instance, toWide(taskBarName(argc > 0 ? argv[0] : nullptr)));
}

Application::~Application()
{
    if (m_native->taskBarWindow)
        DestroyWindow(m_native->taskBarWindow);
    releaseSurfaceBuffer();
    releaseFonts();
    s_application = nullptr;
}

Application* Application::instance()
{
    return s_application;
}

void Application::Native::dispatchMessages(bool stopOnClose)
{
    MSG message;
    for (;;) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // What the handlers changed is painted, and the queue looked at once more: under
            // wine, a look that finds it empty is what hands the painting to the screen, which
            // must happen before a pause blocks the thread.
            if (!paintChangedSurfaces())
                return;
            continue;
        }
        if (message.message == WM_QUIT) {
            Application::instance()->requestClose();
        } else if (!preDispatchKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (stopOnClose && Application::instance()->closeRequested())
            return;
    }
}

void Application::Native::updateWindows()
{
    for (Win32Form* form : forms)
        RedrawWindow(form->hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Application::Native::showTaskBarEntry()
{
    if (!taskBarWindow || IsWindowVisible(taskBarWindow))
        return;
    // At the centre of the screen as it is now, where the form covers it.
    SetWindowPos(taskBarWindow, nullptr, GetSystemMetrics(SM_CXSCREEN) / 2,
                 GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(taskBarWindow, SW_SHOWNOACTIVATE);
}

void Application::processMessages()
{
    m_native->dispatchMessages(false);
    m_native->timers.dispatchDue();
    // What the ticks changed is waiting to be painted; it is, before returning.
    m_native->dispatchMessages(false);
    m_native->updateWindows();
}

void Application::blockingPause(std::chrono::milliseconds duration)
{
    Sleep(DWORD(duration.count()));
}

void Application::requestClose()
{
    m_closeRequested = true;
    // Wakes the loop should it be waiting; the loop itself ends only at its own level, once the
    // outermost handler has returned to it.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void Application::run()
{
    while (!m_closeRequested) {
        m_native->dispatchMessages(true);
        if (m_closeRequested)
            break;
        m_native->timers.dispatchDue();
        if (m_closeRequested)
            break;
        // What the handlers changed is on the screen before the thread waits.
        paintChangedSurfaces();
        m_native->timers.waitForWork();
    }
}

void backend::warn(const Text& message)
{
    const Text line = "vedaris: " + message + "\n";
    OutputDebugStringW(toWide(line).c_str());
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}
