// The form's window; see Win32Form.h.
#include "Win32Form.h"

#include "Form.h"
#include "Win32Application.h"
#include "Win32Program.h"
#include "Win32Surface.h"

#include <algorithm>

namespace {

// Stands between a Form and its top-level window: window messages become calls on the Form, and
// the Form's changes become window calls. The constructor creates the window, attaches this object
// to it and registers it as a painting surface; windowProc() then finds the object by its handle
// and passes messages to handle(). Forms share the application's native list, where the
// constructor appends and the destructor erases, and the first entry counts as the main form. The
// application and its task-bar window have to exist before a form is made.
constexpr DWORD FormWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN
    | WS_CLIPSIBLINGS;
// Ticks keep coming while the user drags the window by its title bar or opens its system menu:
// the system runs its own message loop then, which knows nothing of our timer queue.
constexpr UINT_PTR ModalLoopTimer = 1;

std::function<void()>& sessionEndHandler()
{
    static std::function<void()> handler;
    return handler;
}

// Registers the class once for all forms. A failed registration leaves the flag false, so the next
// form tries again.
void registerFormClass(HINSTANCE instance, WNDPROC windowProc)
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = Win32Program::FormClassName;
    registered = RegisterClassExW(&windowClass) != 0;
}

// IsChild() covers descendants at any depth, so a window nested inside a control counts as well. A
// null window is never inside.
bool inside(HWND window, HWND ancestor)
{
    return window && (window == ancestor || IsChild(ancestor, window));
}

} // namespace

// The system gives every process the same number for the same string, which lets a second start
// address this one. The number is known only at run time, so handle() compares it before its
// switch.
UINT Win32Program::bringToFrontMessage()
{
    static const UINT message = RegisterWindowMessageW(L"Vedaris.BringToFront");
    return message;
}

void Win32Program::setSessionEndHandler(std::function<void()> handler)
{
    sessionEndHandler() = std::move(handler);
}

Win32Form::Win32Form(Form& form)
    : m_form(form)
{
    Application::Native& app = Application::instance()->native();
    registerFormClass(app.instance, &Win32Form::windowProc);
    const DWORD exStyle = WS_EX_TOOLWINDOW | (form.style().stayOnTop ? WS_EX_TOPMOST : 0);
    // Grows the client size to the outer size. With a 3 pixel border and a 20 pixel caption, a 400
    // x 300 client becomes (-3, -23, 403, 303), hence 406 x 326 from the differences below.
    RECT outer{0, 0, form.style().clientSize.width, form.style().clientSize.height};
    AdjustWindowRectEx(&outer, FormWindowStyle, FALSE, exStyle);
    // Messages sent during creation arrive before attach(), so windowProc() hands them to
    // DefWindowProcW().
    HWND hwnd = CreateWindowExW(exStyle, Win32Program::FormClassName,
                                toWide(form.style().caption).c_str(), FormWindowStyle, 0, 0,
                                outer.right - outer.left, outer.bottom - outer.top,
                                app.taskBarWindow, nullptr, app.instance, nullptr);
    attach(hwnd);
    registerSurface(hwnd, m_form, {});
    app.forms.push_back(this);
}

Win32Form::~Win32Form()
{
    // The surface list keeps a plain pointer to the form, so the entry has to go before the form
    // does.
    unregisterSurface(hwnd());
    std::erase(Application::instance()->native().forms, this);
}

Win32Form* Win32Form::containing(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    // GA_ROOT follows parents, not owners, so the search ends at the form and not at the task-bar
    // window. Another kind of root window gives nullptr.
    return dynamic_cast<Win32Form*>(WindowHandle::from(GetAncestor(hwnd, GA_ROOT)));
}

bool Win32Form::isMainForm() const
{
    const auto& forms = Application::instance()->native().forms;
    return !forms.empty() && forms.front() == this;
}

LRESULT CALLBACK Win32Form::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (auto* self = dynamic_cast<Win32Form*>(WindowHandle::from(hwnd)))
        return self->handle(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT Win32Form::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (routeChildNotification(message, wParam, lParam, result))
        return result;
    if (message == Win32Program::bringToFrontMessage()) {
        m_form.bringToFront();
        return 0;
    }
    switch (message) {
    case WM_CLOSE:
        // The close box, Alt+F4 and the system menu only ask; the form decides.
        m_form.closeQuery();
        return 0;
    // The answer is TRUE whatever the form decides, so the form does not hold up the end of the
    // session. closeQuery() can run again at WM_ENDSESSION.
    case WM_QUERYENDSESSION:
        m_form.closeQuery();
        return TRUE;
    case WM_ENDSESSION:
        // Zero means that the session goes on after all.
        if (wParam) {
            m_form.closeQuery();
            if (sessionEndHandler())
                sessionEndHandler()();
        }
        return 0;
    case WM_ACTIVATE:
        // The high word is set while the window is minimized, which counts as inactive here.
        activate(LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam));
        return 0;
    case WM_GETMINMAXINFO:
        // The system limits a window with a caption to a little more than the screen: the
        // window gets its size before the screen is switched, when the screen may still be
        // narrower than the window.
        if (!m_keptSize.isEmpty()) {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, m_keptSize.width);
            limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, m_keptSize.height);
            return 0;
        }
        break;
    case WM_DISPLAYCHANGE:
        applyKeptSize();
        break;
    // Claims the erasing as done: compose() fills the background off-screen, and erasing on screen
    // first would flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paintSurface(hwnd(), m_form, {});
        return 0;
    case WM_PRINTCLIENT:
        printSurface(hwnd(), reinterpret_cast<HDC>(wParam), m_form, {});
        return 0;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        SetTimer(hwnd(), ModalLoopTimer, USER_TIMER_MINIMUM, nullptr);
        break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        KillTimer(hwnd(), ModalLoopTimer);
        break;
    case WM_TIMER:
        if (wParam == ModalLoopTimer) {
            // Due ticks may only mark areas as changed, so these are painted right here while the
            // system's loop runs.
            Application::instance()->native().timers.dispatchDue();
            paintChangedSurfaces();
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd(), message, wParam, lParam);
}

// Leaving stores the focused window if it belongs to the form. The first activation goes to the
// form, later ones restore the stored focus, provided that window still exists and is still inside
// the form.
void Win32Form::activate(bool active)
{
    if (!active) {
        const HWND focus = GetFocus();
        if (inside(focus, hwnd()))
            m_lastFocus = focus;
        return;
    }
    if (!m_activatedOnce) {
        m_activatedOnce = true;
        m_form.activated();
    } else if (m_lastFocus && IsWindow(m_lastFocus) && inside(m_lastFocus, hwnd())) {
        SetFocus(m_lastFocus);
    }
    // Keys need a window with the focus, or they arrive as system keys.
    if (!inside(GetFocus(), hwnd()))
        SetFocus(hwnd());
}

void Win32Form::moveFocus(bool backwards)
{
    const int count = int(m_tabOrder.size());
    if (count == 0)
        return;
    const HWND focus = GetFocus();
    // With the focus outside the order, the first step must land on an end: -1 + 1 gives 0
    // forwards, count - 1 gives the last backwards.
    int current = backwards ? count : -1;
    for (int i = 0; i < count; ++i) {
        if (inside(focus, hwndOf(m_tabOrder[std::size_t(i)]))) {
            current = i;
            break;
        }
    }
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count: with three
        // controls, going back from 0 gives -1, then 2. The last step returns to the starting
        // control; if nothing qualifies, the focus stays.
        const int index = ((backwards ? current - step : current + step) % count + count) % count;
        const HWND candidate = hwndOf(m_tabOrder[std::size_t(index)]);
        if (candidate && (GetWindowLongW(candidate, GWL_STYLE) & WS_TABSTOP)
            && IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
            SetFocus(candidate);
            return;
        }
    }
}

void Win32Form::boundsChanged()
{
    // The form's bounds are its client area.
    RECT outer{0, 0, m_form.width(), m_form.height()};
    // The live styles are read back, so the frame matches the window as it is now. Only the size
    // is applied, not the form's left and top.
    AdjustWindowRectEx(&outer, DWORD(GetWindowLongW(hwnd(), GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongW(hwnd(), GWL_EXSTYLE)));
    SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::visibilityChanged()
{
    if (!m_form.visible()) {
        // The task-bar entry stays until the application ends.
        ShowWindow(hwnd(), SW_HIDE);
        return;
    }
    // The first place is applied only once, so hiding and showing again keeps a window where the
    // user moved it.
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (m_hasFirstPlace)
            SetWindowPos(hwnd(), nullptr, m_firstPlace.x, m_firstPlace.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (isMainForm())
        Application::instance()->native().showTaskBarEntry();
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
    // Paints at once instead of waiting for the message loop.
    UpdateWindow(hwnd());
}

void Win32Form::setFocus()
{
    SetFocus(hwnd());
}

void Win32Form::repaintNow()
{
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32Form::bringToFront()
{
    Application::Native& app = Application::instance()->native();
    // The system hides owned windows while their owner is minimized, so the task-bar window is
    // restored first.
    if (app.taskBarWindow && IsIconic(app.taskBarWindow))
        ShowWindow(app.taskBarWindow, SW_RESTORE);
    if (IsIconic(hwnd()))
        ShowWindow(hwnd(), SW_RESTORE);
    else if (!IsWindowVisible(hwnd()))
        ShowWindow(hwnd(), SW_SHOW);
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hwnd());
}

void Win32Form::setOuterSize(Size outer, Size smallestClient)
{
    // What the frame takes, for the window's real style: the client never gets smaller than
    // what the controls were laid out in.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongW(hwnd(), GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongW(hwnd(), GWL_EXSTYLE)));
    const int frameWidth = int(frame.right - frame.left);
    const int frameHeight = int(frame.bottom - frame.top);
    // With a 6 x 26 frame, an outer size of 800 x 600 and a smallest client of 790 x 580, this
    // keeps 800 x 606. It is stored before it is applied, because resizing asks WM_GETMINMAXINFO
    // for the limits.
    m_keptSize = {std::max(outer.width, smallestClient.width + frameWidth),
                  std::max(outer.height, smallestClient.height + frameHeight)};
    applyKeptSize();
}

void Win32Form::applyKeptSize()
{
    if (m_keptSize.isEmpty())
        return;
    SetWindowPos(hwnd(), nullptr, 0, 0, m_keptSize.width, m_keptSize.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::setFirstPlace(Point frameTopLeft)
{
    m_firstPlace = frameTopLeft;
    m_hasFirstPlace = true;
    // Once the form has been shown, a new place is only recorded and the window stays put.
    if (!m_shownOnce)
        SetWindowPos(hwnd(), nullptr, frameTopLeft.x, frameTopLeft.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Form::frameRect() const
{
    RECT r;
    GetWindowRect(hwnd(), &r);
    return toRect(r);
}

Size Win32Form::primaryScreenSize() const
{
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::uintptr_t Win32Form::windowId() const
{
    return reinterpret_cast<std::uintptr_t>(hwnd());
}

void Win32Form::setTabOrder(const std::vector<Control*>& order)
{
    // The controls are not owned: moveFocus() uses these pointers, so they must stay valid until
    // another order replaces them.
    m_tabOrder = order;
}

std::unique_ptr<NativeForm> backend::createForm(Form& form)
{
    return std::make_unique<Win32Form>(form);
}
