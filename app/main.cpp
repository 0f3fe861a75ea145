#include <QApplication>

#include "app/command_line.h"
#include "app/identity.h"
#include "app/quit_signals.h"
#include "app/u1.h"
#include "view/icon.h"

int main(int argc, char* argv[]) {
    NameTheApplication();
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    // On a high-density screen the pictures are enlarged by whole pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);

    Tmainform mainform;
    // The window manager may show the icon a moment after the first frame.
    QObject::connect(&mainform, &Tmainform::FirstFrameShown,
                     [] { QApplication::setWindowIcon(WispIcons()); });
    QuitSignals quitSignals([&] { mainform.close(); });
    mainform.show();
    return app.exec();
}
