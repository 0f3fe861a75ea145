#include "app/application.h"

#include <QLoggingCategory>

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    // The search's warnings, silenced only while the window system is chosen.
    // Where none is found, the toolkit still says so and ends; QT_LOGGING_RULES
    // shows them all.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.plugin.warning=false"));
    auto app = std::make_unique<QApplication>(argc, argv);
    QLoggingCategory::setFilterRules(QString());
    return app;
}
