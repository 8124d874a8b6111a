// The form on Win32: a top-level window of our own class, owned by the application's task-bar
// window. A tool window (narrow title bar, no icon in it, no task-bar button of its own), of
// fixed size, kept on top when the form asks for it. It paints its own pictures (the scene
// marker) below its child windows, routes its children's notifications to them, moves the focus
// with Tab in the order it was given, and remembers the focus while another window is active.
#pragma once

#include "NativeControl.h"
#include "Win32Window.h"

#include <vector>

class Win32Form final : public NativeForm, public WindowHandle {
public:
    explicit Win32Form(Form& form);
    ~Win32Form() override;

    Form& form() const { return m_form; }

    // The form holding that window, or nullptr.
    static Win32Form* containing(HWND hwnd);

    // Tab and Shift+Tab.
    void moveFocus(bool backwards);

    void boundsChanged() override;
    void visibilityChanged() override;
    void setFocus() override;
    void repaintNow() override;

    void bringToFront() override;
    void setOuterSize(Size outer, Size smallestClient) override;
    void setFirstPlace(Point frameTopLeft) override;
    Rect frameRect() const override;
    Size primaryScreenSize() const override;
    std::uintptr_t windowId() const override;
    void setTabOrder(const std::vector<Control*>& order) override;

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void activate(bool active);
    bool isMainForm() const;

    void applyKeptSize();

    Form& m_form;
    std::vector<Control*> m_tabOrder;
    // The outer size set by setOuterSize(), frame included; empty until then.
    Size m_keptSize;
    Point m_firstPlace;
    bool m_hasFirstPlace = false;
    bool m_shownOnce = false;
    bool m_activatedOnce = false;
    HWND m_lastFocus = nullptr;
};
