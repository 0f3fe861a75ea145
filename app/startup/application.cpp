#include "app/startup/application.h"

#include <QLoggingCategory>

#include "app/startup/no_display.h"

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    // The search's warnings, silenced only while the window system is chosen;
    // QT_LOGGING_RULES shows them all. Where none is found, the program says
    // which display it tried in one line and ends with status 1.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.plugin.warning=false"));
    DisplayCheck displayCheck;
    auto app = std::make_unique<QApplication>(argc, argv);
    displayCheck.Opened();
    QLoggingCategory::setFilterRules(QString());
    return app;
}

std::unique_ptr<QApplication> OpenOffscreenApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(scaling);
    return std::make_unique<QApplication>(argc, argv);
}
