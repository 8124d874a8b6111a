// The window's own life: creation (size, stand shown, screen switched, stand started),
// activation (focus), key preview (Escape closes), the deferred close, and destruction (screen
// restored). Also keeps the outer size, frame included, at what the program asked for.
#include "TmainForm.h"

#include "Application.h"
#include "DisplayMode.h"
#include "Panel.h"
#include "PictureElement.h"
#include "Timer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

void TmainForm::FormCreate(QObject*)
{
    setOuterSize(1600, 500);
    GB0->setWidth(0);
    GB1->setWidth(0);
    GB2->setWidth(0);
    GB3->setWidth(1578);
    if (m_environment.display) {
        const ScreenSize size = m_environment.display->currentSize();
        SavedScreenWidth = size.width;
        SavedScreenHeight = size.height;
    }
    Img_str->setLeft(-200);
    SetDisplayMode(1600, 900);
    Application::instance()->processMessages();
    Timer3->setEnabled(true);
    GB3->setDoubleBuffered(true);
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
    if (!m_centred) {
        m_centred = true;
        centreOnScreen();
    }
    applyOuterSize();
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
        // The window manager's frame becomes known only after the window is mapped.
        applyOuterSize();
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

void TmainForm::setOuterSize(int width, int height)
{
    m_outerSize = QSize(width, height);
    applyOuterSize();
}

void TmainForm::applyOuterSize()
{
    if (m_outerSize.isEmpty())
        return;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QSize frameExtra(frame.width() - client.width(), frame.height() - client.height());
    const QSize wanted = m_outerSize - frameExtra;
    if (size() != wanted)
        setFixedSize(wanted);
}

void TmainForm::centreOnScreen()
{
    QSize screen;
    if (m_environment.display) {
        const ScreenSize size = m_environment.display->currentSize();
        screen = QSize(size.width, size.height);
    }
    if (screen.isEmpty() && QGuiApplication::primaryScreen())
        screen = QGuiApplication::primaryScreen()->size();
    const int left = std::max(0, (screen.width() - m_outerSize.width()) / 2);
    const int top = std::max(0, (screen.height() - m_outerSize.height()) / 2);
    move(left, top);
}
