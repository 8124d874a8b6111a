// The window's own life: creation (size, stand shown, screen switched, stand started),
// activation (focus), key preview (Escape closes), the deferred close, and destruction (screen
// restored).
#include "TmainForm.h"

#include "Application.h"
#include "DisplayMode.h"
#include "Panel.h"
#include "PictureElement.h"
#include "SceneTable.h"
#include "Timer.h"
#include "WindowLayout.h"

#include <algorithm>

void TmainForm::FormCreate(Component*)
{
    setOuterSize(WindowLayout::OuterSize, WindowLayout::StoredClientSize);
    // The same state as the exit button's way back to the stand, in the creation's own order:
    // the screen is saved and switched between the widths and the stand's start.
    const SceneRow& home = homeScene();
    setPanelWidths(home);
    if (m_environment.display) {
        const ScreenSize size = m_environment.display->currentSize();
        SavedScreenWidth = size.width;
        SavedScreenHeight = size.height;
    }
    Img_str->setLeft(home.markerLeft);
    SetDisplayMode(std::uint16_t(WindowLayout::ScreenMode.width),
                   std::uint16_t(WindowLayout::ScreenMode.height));
    // Centred on the screen as it is after the switch, when it is first shown.
    setFirstPlace(centredFramePosition());
    Application::instance()->processMessages();
    (this->*home.timer)->setEnabled(true);
}

void TmainForm::FormActivate(Component*)
{
    GB0->setFocus();
}

void TmainForm::FormKeyPress(Component*, char& key)
{
    constexpr char Escape = 27;
    if (key == Escape)
        Close();
}

void TmainForm::FormDestroy(Component*)
{
    SetDisplayMode(SavedScreenWidth, SavedScreenHeight);
}

void TmainForm::Close()
{
    Application::instance()->requestClose();
}

void TmainForm::SetDisplayMode(std::uint16_t width, std::uint16_t height)
{
    if (m_environment.display)
        m_environment.display->setMode(width, height);
}

void TmainForm::keyPress(char& key)
{
    FormKeyPress(this, key);
}

void TmainForm::closeQuery()
{
    // The close box and Alt+F4 take the same path as Escape: the window stays until the
    // running handlers have returned, then the application ends and destroys it.
    Close();
}

void TmainForm::activated()
{
    FormActivate(this);
}

Point TmainForm::centredFramePosition() const
{
    // Centred on the primary output as it is now, after the switch; a window larger than the
    // output keeps its top-left corner on it.
    Rect screen;
    if (m_environment.display) {
        const ScreenRect output = m_environment.display->primaryOutput();
        screen = {output.x, output.y, output.size.width, output.size.height};
    }
    if (screen.size().isEmpty())
        screen = {0, 0, primaryScreenSize().width, primaryScreenSize().height};
    const Size outer = WindowLayout::OuterSize;
    return {screen.left + std::max(0, (screen.width - outer.width) / 2),
            screen.top + std::max(0, (screen.height - outer.height) / 2)};
}
