#include <QApplication>

#include "app/quit_signals.h"
#include "app/u1.h"
#include "records/name.h"

int main(int argc, char* argv[]) {
    // On a high-density screen the pictures are enlarged by whole pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Wispet");
    QApplication::setApplicationDisplayName("Wispet");

    Tmainform mainform;
    TNameform nameform(mainform);
    mainform.setNameform(&nameform);
    QuitSignals quitSignals([&] { mainform.close(); });
    mainform.show();
    return app.exec();
}
