// Key preview, Tab and Enter; see Win32Keyboard.h.
#include "Win32Keyboard.h"

#include "Form.h"
#include "Win32Form.h"

namespace {

// Bit 30 of a key message's lParam: the key was already down, so this is a repeat.
constexpr LPARAM KeyWasDown = LPARAM(1) << 30;

// The form's handler sees characters as the system's ANSI code page has them; ASCII, Escape
// among it, is itself.
char toAnsi(wchar_t character)
{
    if (character < 0x80)
        return char(character);
    // Stays '?' if the conversion writes nothing.
    char ansi = '?';
    WideCharToMultiByte(CP_ACP, 0, &character, 1, &ansi, 1, nullptr, nullptr);
    return ansi;
}

wchar_t fromAnsi(char character)
{
    wchar_t wide = L'?';
    MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1);
    return wide;
}

bool keyDown(int virtualKey)
{
    // The high bit means down and makes the value negative. The state is that of the message being
    // handled, not of the keyboard at this moment.
    return GetKeyState(virtualKey) < 0;
}

} // namespace

bool preDispatchKey(MSG& message)
{
    switch (message.message) {
    case WM_KEYDOWN:
        if (message.wParam == VK_TAB && !keyDown(VK_CONTROL) && !keyDown(VK_MENU)) {
            if (Win32Form* form = Win32Form::containing(message.hwnd)) {
                form->moveFocus(keyDown(VK_SHIFT));
                return true;
            }
        } else if (message.wParam == VK_RETURN) {
            WindowHandle* focused = WindowHandle::from(message.hwnd);
            if (focused && focused->pressesOnEnter()) {
                // The character still goes through key preview.
                TranslateMessage(&message);
                // Holding Enter presses the button once; the repeats are taken without effect.
                if (!(message.lParam & KeyWasDown))
                    focused->enterPressed();
                return true;
            }
        }
        return false;
    case WM_CHAR: {
        Win32Form* form = Win32Form::containing(message.hwnd);
        if (!form)
            return false;
        const char typed = toAnsi(wchar_t(message.wParam));
        char key = typed;
        form->form().keyPress(key);
        // The form may change the key through the reference, and zero swallows it.
        if (key == 0)
            return true;
        // An unchanged key keeps its original wide character, so one that the ANSI code page lacks
        // still reaches the control intact.
        if (key != typed)
            message.wParam = WPARAM(fromAnsi(key));
        return false;
    }
    default:
        return false;
    }
}
