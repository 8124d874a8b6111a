// The top-level window on a QWidget: a normal window (task bars list only normal ones, and a
// minimised window without a task-bar entry could not be brought back), kept on top when asked,
// with the close box alone. Its outer size and first place include the window manager's frame
// (WindowPlacement). The close box is only a request; key presses are previewed.
#include "Form.h"

#include "QtNative.h"
#include "QtWidgetNative.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace {

// Joins a Form to its Qt window: FormNative passes the form's calls down to a FormWidget, and
// FormWidget sends close requests, the first activation and previewed keys back up. Show, move and
// resize events, like a new outer size, go to the WindowPlacement, which sizes the client after
// construction. The first place must be set before the window is first shown, because that show
// hands it over just once.
class FormWidget : public QWidget {
public:
    explicit FormWidget(Form& form)
        : QWidget(nullptr, flagsFor(form.style()))
        , m_form(form)
        , m_placement(this)
    {
        setWindowTitle(toQString(form.style().caption));
        setFont(toQFont(form.style().font));
        QPalette pal = palette();
        // Auto-fill paints with the Window role, so that role is given the Base colour.
        pal.setColor(QPalette::Window, pal.color(QPalette::Base));
        setPalette(pal);
        setAutoFillBackground(true);
        // A starting size only: once an outer size is set and the frame is known, the placement
        // replaces it.
        setFixedSize(form.style().clientSize.width, form.style().clientSize.height);
    }

    WindowPlacement& placement() { return m_placement; }
    void setFirstPlace(QPoint place) { m_firstPlace = place; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An accepted close event would make Qt hide the window; ignoring it leaves the decision
        // to the form.
        event->ignore();
        m_form.closeQuery();
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // The native window may not exist before the show, so the key filter goes on here.
        // Installing it again on a later show does not make it run twice, as Qt keeps one entry
        // per filter object.
        if (QWindow* window = windowHandle())
            window->installEventFilter(this);
        if (!m_shownOnce) {
            m_shownOnce = true;
            m_placement.placeOnFirstShow(m_firstPlace);
        }
        m_placement.windowGeometryChanged();
    }

    bool event(QEvent* event) override
    {
        const bool handled = QWidget::event(event);
        switch (event->type()) {
        case QEvent::WindowActivate:
            // The flag is set before the call, so an activation that arrives while activated()
            // runs is not reported again.
            if (!m_activated) {
                m_activated = true;
                m_form.activated();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            m_placement.windowGeometryChanged();
            break;
        default:
            break;
        }
        return handled;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Key preview: every typed character reaches the window's handler once, before the
        // focused control, which then gets it as usual.
        if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            char key = 0;
            // Escape is matched by key code, the rest by typed text. Keys that type nothing, such
            // as Shift, and characters from 128 up, such as é (233), leave key at 0 and are not
            // previewed.
            if (keyEvent->key() == Qt::Key_Escape)
                key = 27;
            else if (keyEvent->text().size() == 1 && keyEvent->text().at(0).unicode() < 128)
                key = keyEvent->text().at(0).toLatin1();
            if (key != 0)
                m_form.keyPress(key);
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    static Qt::WindowFlags flagsFor(const FormStyle& style)
    {
        // CustomizeWindowHint turns off Qt's default title-bar set, so each wanted part has to be
        // named.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.stayOnTop)
            flags |= Qt::WindowStaysOnTopHint;
        return flags;
    }

    Form& m_form;
    WindowPlacement m_placement;
    QPoint m_firstPlace;
    bool m_shownOnce = false;
    bool m_activated = false;
};

class FormNative : public NativeForm {
public:
    explicit FormNative(Form& form)
        : m_form(form)
        , m_widget(new FormWidget(form))
    {
        m_widget->setObjectName(toQString(form.name()));
    }
    // A top-level widget has no Qt parent to delete it, so this object owns it.
    ~FormNative() override { delete m_widget; }

    // The window's size and place are the placement's business, not the control's bounds.
    void boundsChanged() override {}
    void visibilityChanged() override { m_widget->setVisible(m_form.visible()); }
    void setFocus() override { m_widget->setFocus(Qt::OtherFocusReason); }
    void repaintNow() override { m_widget->repaint(); }

    void bringToFront() override
    {
        // Raising and activating do not restore a minimised window, so showNormal comes first.
        m_widget->showNormal();
        m_widget->raise();
        m_widget->activateWindow();
    }
    void setOuterSize(Size outer, Size smallestClient) override
    {
        m_widget->placement().setOuterSize({outer.width, outer.height},
                                           {smallestClient.width, smallestClient.height});
    }
    void setFirstPlace(Point frameTopLeft) override
    {
        m_widget->setFirstPlace({frameTopLeft.x, frameTopLeft.y});
    }
    Rect frameRect() const override { return toRect(m_widget->frameGeometry()); }
    Size primaryScreenSize() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? Size{screen->size().width(), screen->size().height()} : Size{};
    }
    // winId() makes Qt create the native window if there is none yet.
    std::uintptr_t windowId() const override { return std::uintptr_t(m_widget->winId()); }
    void setTabOrder(const std::vector<Control*>& order) override
    {
        // Qt links pairs: A, B, C becomes A to B, then B to C. Starting at 1 leaves an empty or
        // single-entry order alone.
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(qtWidget(*order[i - 1]), qtWidget(*order[i]));
    }

    FormWidget* widget() const { return m_widget; }

private:
    Form& m_form;
    FormWidget* m_widget;
};

} // namespace

std::unique_ptr<NativeForm> backend::createForm(Form& form)
{
    return std::make_unique<FormNative>(form);
}

// The cast is unchecked, so the argument must be a native made by createForm above.
QWidget* qtFormWidget(const NativeForm& native)
{
    return static_cast<const FormNative&>(native).widget();
}

void setAnnouncedFrame(const Form& form, const QMargins& frame)
{
    static_cast<const FormNative&>(form.nativeForm()).widget()->placement().setAnnouncedFrame(frame);
}
