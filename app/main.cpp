#include <QApplication>

#include "app/u1.h"

int main(int argc, char* argv[]) {
    // On a high-density screen the pictures are enlarged by whole pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Wispet");
    QApplication::setApplicationDisplayName("Wispet");

    Tmainform mainform;
    mainform.show();
    return app.exec();
}
