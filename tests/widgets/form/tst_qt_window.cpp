// What only Qt's widgets show of the window: a normal window kept on top with the close box
// alone, its frame 1600 x 500, the captions and fonts as the buttons and panels draw them, the
// close box that only asks for the close, and the keypad's Enter pressing the focused button as
// Return does. The rest of the window's
// behaviour is tst_form's, on every backend.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "PictureElement.h"
#include "QtNative.h"

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWindow>

class TestQtWindow : public QObject {
    Q_OBJECT
private slots:
    void windowAsShown();
    void closeBoxOnlyAsks();
    void keypadEnterPressesTheFocusedButton();
};

void TestQtWindow::closeBoxOnlyAsks()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QWidget* window = qtWidget(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!Application::instance()->closeRequested());
    window->close();
    QVERIFY(window->isVisible());
    QVERIFY(Application::instance()->closeRequested());
}

void TestQtWindow::windowAsShown()
{
    FormFixture f;
    TmainForm& form = *f.form;
    const QWidget* window = qtWidget(form);
    QCOMPARE(window->windowTitle(), QStringLiteral("Ведарис"));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A normal window: task bars leave out tool windows.
    QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(window->frameGeometry().size(), QSize(1600, 500));

    const std::array<std::pair<PushButton*, QString>, 4> captions{{
        {form.Btn_close, QStringLiteral("выход")},
        {form.Btn_v_odnom, QStringLiteral("движение в одном направлении")},
        {form.Btn_exp, QStringLiteral("движение под углом")},
        {form.Btn_protiv, QStringLiteral("в противоположных направлениях")},
    }};
    for (const auto& [button, caption] : captions) {
        const auto* shown = qobject_cast<const QAbstractButton*>(qtWidget(*button));
        QVERIFY(shown);
        QCOMPARE(shown->text(), caption);
    }
    QCOMPARE(qtWidget(*form.GB2)->font().pixelSize(), 19);
    QCOMPARE(qtWidget(*form.GB2)->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(qtWidget(*form.GB0)->font().family(), QStringLiteral("Arial"));
}

void TestQtWindow::keypadEnterPressesTheFocusedButton()
{
    FormFixture f;
    TmainForm& form = *f.form;
    QWidget* window = qtWidget(form);
    form.show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    form.Btn_v_odnom->setFocus();
    QCOMPARE(QApplication::focusWidget(), qtWidget(*form.Btn_v_odnom));
    QTest::keyClick(window->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form.GB0->width(), 1578);
    QCOMPARE(form.Img_str->left(), 8);
}

int main(int argc, char** argv)
{
    Application application(argc, argv);
    TestQtWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_window.moc"
