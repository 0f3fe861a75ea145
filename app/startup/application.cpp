#include "app/startup/application.h"

#include <QLoggingCategory>

#include "app/startup/no_display.h"

namespace {

// Under X11 the window's pictures go to the X server in the requests
// themselves rather than through shared memory. What a frame changes is small
// (a tick moves a pair a few pixels), and a shared image costs a round trip
// to the server before each frame is painted, which wakes two of the game's
// threads; copying those few pixels costs less. Set for the toolkit's own
// start only, so that programs the game starts (the browser) keep theirs.
constexpr char NoSharedImages[] = "QT_XCB_NO_MITSHM";

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    // The search's warnings, silenced only while the window system is chosen;
    // QT_LOGGING_RULES shows them all. Where none is found, the program says
    // which display it tried in one line and ends with status 1.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.plugin.warning=false"));
    const bool playerChose = qEnvironmentVariableIsSet(NoSharedImages);
    if (!playerChose) qputenv(NoSharedImages, "1");
    DisplayCheck displayCheck;
    auto app = std::make_unique<QApplication>(argc, argv);
    displayCheck.Opened();
    if (!playerChose) qunsetenv(NoSharedImages);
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
