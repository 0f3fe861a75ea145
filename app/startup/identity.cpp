#include "app/startup/identity.h"

#include <QGuiApplication>

const char* const ProgramVersion = WISPET_VERSION;
const char* const ProgramSummary = WISPET_SUMMARY;

QUrl HomePage() {
    return QUrl(QStringLiteral(WISPET_HOME_PAGE));
}

const char* DesktopEntryName() {
    return WISPET_APP_ID;
}

void NameTheApplication() {
    QCoreApplication::setApplicationName(ProgramName);
    QCoreApplication::setApplicationVersion(ProgramVersion);
    QGuiApplication::setApplicationDisplayName(ProgramName);
    // Ties the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(DesktopEntryName());
}
