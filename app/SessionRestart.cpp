// Qt reports the restart hint to the session manager after each save request has been handled,
// so setting it in the handler is what the session manager receives.
#include "SessionRestart.h"

#include <QGuiApplication>
#include <QSessionManager>

void neverRestartWithTheSession()
{
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qGuiApp, &QGuiApplication::saveStateRequest, qGuiApp, [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
    }, Qt::DirectConnection);
#endif
}
