#include "app/startup/identity.h"

#include <QGuiApplication>
#include <string_view>

const char* const ProgramVersion = WISPET_VERSION;
// Written out for the translations; the build's summary, which the desktop
// entry and the package carry, is the same.
//: ja: 小サナ夜ノ生キ物ガ二ツ組デ落チテ来ル パズル
constexpr char SummaryText[] =
    QT_TRANSLATE_NOOP("Identity", "falling-pair puzzle game with little night creatures");
static_assert(std::string_view(SummaryText) == WISPET_SUMMARY);
const char* const ProgramSummary = SummaryText;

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
