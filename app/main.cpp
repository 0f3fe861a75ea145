#include "app/fullscreen.h"
#include "app/startup/application.h"
#include "app/startup/command_line.h"
#include "app/startup/exit_deadline.h"
#include "app/startup/identity.h"
#include "app/startup/quit_signals.h"
#include "app/startup/replay_commands.h"
#include "app/u1.h"
#include "records/recordings/recordings_place.h"
#include "records/settings/settings_place.h"
#include "view/icon.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    NameTheApplication();
    StartRequest start;
    if (const std::optional<int> status = AnswerCommandLine(argc, argv, start)) return *status;
    const std::string& watch = start.watch;
    std::string recording, why;
    if (!watch.empty() && !FindRecording(QString::fromStdString(watch), recording, why)) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, why.c_str());
        return 2;
    }
    // On a high-density screen the pictures are enlarged by whole pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const std::unique_ptr<QApplication> app = OpenApplication(argc, argv);
    QApplication::setWindowIcon(WispIcons());

    Tmainform mainform(SettingsFileOfThisProgram(DesktopEntryName()),
                       RecordingsFolderOfThisProgram(DesktopEntryName()));
    QuitSignals quitSignals([&] { mainform.Quit(); });
    // For this run; under gamescope whatever the player chose last time.
    if (start.fullscreen || StartsFullscreenByItself()) mainform.SetFullscreen(true);
    if (!watch.empty()) {
        mainform.ShowRecordingsOnly();
        mainform.watch.stopped = [&] { mainform.close(); };
        if (!mainform.watch.Start(recording, why)) {
            std::fprintf(stderr, "%s: %s: %s\n", ProgramName,
                         RecordingShownAs(QString::fromStdString(watch)).toUtf8().constData(),
                         why.c_str());
            return 2;
        }
    }
    mainform.show();
    const int status = app->exec();
    std::fflush(nullptr);
    EndProcessAfter(std::chrono::seconds(5), status);
    return status;
}
