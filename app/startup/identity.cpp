#include "app/startup/identity.h"

#include <QGuiApplication>

void NameTheApplication() {
    QCoreApplication::setApplicationName("Wispet");
    QCoreApplication::setApplicationVersion(WISPET_VERSION);
    QGuiApplication::setApplicationDisplayName("Wispet");
    // Ties the windows to the installed desktop entry, WISPET_APP_ID.desktop.
    QGuiApplication::setDesktopFileName(DesktopEntryName());
}

const char* DesktopEntryName() {
    return WISPET_APP_ID;
}
