#include "app/startup/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/input/controls.h"
#include "app/startup/identity.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[], StartRequest& start) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    QString description = QString(ProgramName) + ", a " + ProgramSummary + ".\n\nKeys:";
    for (const ControlHelp& control : Controls)
        description += QString("\n  %1  %2").arg(control.keys, -20).arg(control.does);
    description += "\n\nA game controller:";
    for (const ControlHelp& control : PadControls)
        description += QString("\n  %1  %2").arg(control.keys, -20).arg(control.does);
    parser.setApplicationDescription(description);
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
    //: ja: 全画面デ始メル。
    const QCommandLineOption fullscreen(
        "fullscreen", QCoreApplication::translate("CommandLine", "Start fullscreen."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(fullscreen);
    // The toolkit's own options, which the application object takes for itself
    // once it exists; a desktop session that restores the game passes -session.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
          "name", "title", "style", "stylesheet", "visual"}) {
        QCommandLineOption option(name, {}, "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "sync", "nograb", "dograb"}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const bool parsed = parser.parse(arguments);
    const QStringList extra = parser.positionalArguments();
    start.fullscreen = parsed && parser.isSet(fullscreen);
    if (parsed && extra.isEmpty() && !parser.isSet(help) && !parser.isSet(version))
        return std::nullopt;

    // The help text names the program as it was started, which takes the
    // application object; a plain one needs no display.
    QCoreApplication application(argc, argv);
    if (!parsed || !extra.isEmpty()) {
        const QString error =
            parsed ? QString("Unexpected argument '%1'.").arg(extra.first()) : parser.errorText();
        Print(stderr, QString("%1: %2\n%3")
                          .arg(QFileInfo(arguments.value(0)).fileName(), error, parser.helpText()));
        return 2;
    }
    if (parser.isSet(help))
        Print(stdout, parser.helpText());
    else
        Print(stdout, QCoreApplication::applicationName() + " " +
                          QCoreApplication::applicationVersion() + "\n");
    return 0;
}
