// A top-level window: caption, font, and the window's own events as overridable handlers. It
// keeps an outer size that includes the window manager's frame and is placed once, when first
// shown. Key preview: every typed character reaches keyPress() once, before the focused control.
#pragma once

#include "Control.h"

#include <cstdint>
#include <vector>

class NativeForm;

struct FormStyle {
    Text caption;
    Font font;
    // The client area it is created with.
    Size clientSize;
    // Kept above the other windows.
    bool stayOnTop = false;
};

class Form : public Control {
public:
    explicit Form(Text name, FormStyle style);
    ~Form() override;

    const FormStyle& style() const { return m_style; }

    // Shown and hidden by its Visible flag: show() is setVisible(true).
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Restores and raises the shown window; nothing while it has not been shown yet.
    void bringToFront();
    void setOuterSize(Size outer, Size smallestClient);
    void setFirstPlace(Point frameTopLeft);
    void setTabOrder(const std::vector<Control*>& order);
    Rect frameRect() const;
    Size primaryScreenSize() const;
    std::uintptr_t windowId() const;

    // What the backend calls. The close box (Alt+F4, the system menu) asks closeQuery(); the
    // window is not closed by the backend itself, the handler decides.
    virtual void keyPress(char& key) { (void)key; }
    virtual void closeQuery() {}
    // The first time the window becomes the active one.
    virtual void activated() {}

    NativeForm& nativeForm() const { return *m_nativeForm; }

private:
    FormStyle m_style;
    NativeForm* m_nativeForm = nullptr;
};
