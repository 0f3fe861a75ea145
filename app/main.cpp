#include "app/fullscreen.h"
#include "app/startup/application.h"
#include "app/startup/command_line.h"
#include "app/startup/identity.h"
#include "app/startup/quit_signals.h"
#include "app/u1.h"
#include "records/settings/settings_place.h"
#include "view/icon.h"

int main(int argc, char* argv[]) {
    NameTheApplication();
    StartRequest start;
    if (const std::optional<int> status = AnswerCommandLine(argc, argv, start)) return *status;
    // On a high-density screen the pictures are enlarged by whole pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const std::unique_ptr<QApplication> app = OpenApplication(argc, argv);
    QApplication::setWindowIcon(WispIcons());

    Tmainform mainform(SettingsFileOfThisProgram(DesktopEntryName()));
    QuitSignals quitSignals([&] { mainform.Quit(); });
    // For this run; under gamescope whatever the player chose last time.
    if (start.fullscreen || StartsFullscreenByItself()) mainform.SetFullscreen(true);
    mainform.show();
    return app->exec();
}
