// The window's own life: creation (size, stand shown, screen switched, stand started),
// activation (focus), key preview (Escape closes), the deferred close, and destruction (screen
// restored). Also keeps the outer size, frame included, at what the program asked for.
#include "TmainForm.h"

#include "Application.h"
#include "DisplayMode.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Timer.h"
#include "WindowLayout.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

void TmainForm::FormCreate(QObject*)
{
    m_placement->setOuterSize(WindowLayout::OuterSize, WindowLayout::StoredClientSize);
    GB0->setWidth(WindowLayout::HiddenPanelWidth);
    GB1->setWidth(WindowLayout::HiddenPanelWidth);
    GB2->setWidth(WindowLayout::HiddenPanelWidth);
    GB3->setWidth(WindowLayout::ShownPanelWidth);
    if (m_environment.display) {
        const ScreenSize size = m_environment.display->currentSize();
        SavedScreenWidth = size.width;
        SavedScreenHeight = size.height;
    }
    Img_str->setLeft(WindowLayout::MarkerOffWindow);
    SetDisplayMode(WindowLayout::ScreenMode.width(), WindowLayout::ScreenMode.height());
    Application::instance()->processMessages();
    Timer3->setEnabled(true);
}

void TmainForm::FormActivate(QObject*)
{
    GB0->setFocus(Qt::OtherFocusReason);
}

void TmainForm::FormKeyPress(QObject*, char& key)
{
    constexpr char Escape = 27;
    if (key == Escape)
        Close();
}

void TmainForm::FormDestroy(QObject*)
{
    SetDisplayMode(SavedScreenWidth, SavedScreenHeight);
}

void TmainForm::Close()
{
    Application::instance()->requestClose();
}

void TmainForm::SetDisplayMode(quint16 width, quint16 height)
{
    if (m_environment.display)
        m_environment.display->setMode(width, height);
}

void TmainForm::closeEvent(QCloseEvent* event)
{
    // The close box and Alt+F4 take the same path as Escape: the window stays until the
    // running handlers have returned, then the application ends and destroys it.
    event->ignore();
    Close();
}

void TmainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_placement->placeOnFirstShow(centredFramePosition());
    }
    m_placement->windowGeometryChanged();
}

bool TmainForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!m_activated) {
            m_activated = true;
            FormActivate(this);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        m_placement->windowGeometryChanged();
        break;
    default:
        break;
    }
    return handled;
}

bool TmainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Key preview: every typed character reaches the window's handler once, before the
    // focused control, which then gets it as usual.
    if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        char key = 0;
        if (keyEvent->key() == Qt::Key_Escape)
            key = 27;
        else if (keyEvent->text().size() == 1 && keyEvent->text().at(0).unicode() < 128)
            key = keyEvent->text().at(0).toLatin1();
        if (key != 0)
            FormKeyPress(this, key);
    }
    return QWidget::eventFilter(watched, event);
}

QPoint TmainForm::centredFramePosition() const
{
    // Centred on the primary output as it is now, after the switch; a window larger than the
    // output keeps its top-left corner on it.
    QRect screen;
    if (m_environment.display) {
        const ScreenRect output = m_environment.display->primaryOutput();
        screen = QRect(output.x, output.y, output.size.width, output.size.height);
    }
    if (screen.isEmpty() && QGuiApplication::primaryScreen())
        screen = QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
    const QSize outer = m_placement->outerSize();
    return {screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
            screen.y() + std::max(0, (screen.height() - outer.height()) / 2)};
}
