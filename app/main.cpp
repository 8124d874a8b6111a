// The program entry: create the application and the one window, run the event loop until the
// window is closed, destroy the window (which restores the screen) and end with exit code 0.
// The program reads no command line and no file.
#include "Application.h"
#include "DisplayMode.h"
#include "Fonts.h"
#include "ShutdownSignals.h"
#include "TmainForm.h"

#include <QFileInfo>
#include <QIcon>

#include <memory>

namespace {

// The task-bar entry names the program file, cut at its first full stop, with only its first
// letter in capitals ("Vedaris").
QString taskBarName(const char* programPath)
{
    QString name = QFileInfo(QString::fromLocal8Bit(programPath)).fileName();
    name = name.section(QLatin1Char('.'), 0, 0).toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    Application::prepareEnvironment();
    Application app(argc, argv);
    const QString name = taskBarName(argv[0]);
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vedaris-32.png")));
    registerFontSubstitutes();

    const std::unique_ptr<DisplayMode> display = createDisplayMode();
    auto form = std::make_unique<TmainForm>(FormEnvironment{display.get()});
    mainForm = form.get();
    mainForm->setWindowIconText(name);

    // Ctrl+C, logout and kill take the window's normal close path, so the screen is restored.
    ShutdownSignals shutdownSignals([] { mainForm->Close(); });

    mainForm->show();
    if (!app.closeRequested())
        app.exec();

    mainForm->hide();
    form.reset();
    mainForm = nullptr;
    return 0;
}
