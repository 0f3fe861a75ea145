#include "app/startup/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/input/controls.h"
#include "app/startup/identity.h"
#include "app/startup/replay_commands.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[], std::string* watch) {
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
    parser.addOption(help);
    parser.addOption(version);
    //: ja: 記録ヲ窓デ観ル: N ハ表ノ順位 (1 カラ 6)、又ハ記録ノ FILE。
    const QCommandLineOption watchOption("watch",
                                         Tr("Watch a recording in the window: N, an entry "
                                            "of the table (1 to 6), or a FILE."),
                                         "N|FILE");
    //: ja: 記録ヲ窓ナシデ確カメル。終了状態 0 記録通リ、1 違ウ、2 読メナイ。
    const QCommandLineOption check("check-replay",
                                   Tr("Play a recording without a window and say whether it "
                                      "reaches its score: exit 0 if so, 1 if not, 2 if it cannot "
                                      "be read."),
                                   "N|FILE");
    //: ja: N 位ノ記録ヲ FILE ニ書キ出ス。
    const QCommandLineOption exportOption(
        "export-replay", Tr("Write the recording of entry N to FILE, to share it."), "N FILE");
    for (const QCommandLineOption* option : {&watchOption, &check, &exportOption})
        parser.addOption(*option);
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
    QStringList extra = parser.positionalArguments();
    const bool exporting = parsed && parser.isSet(exportOption) && extra.size() == 1;
    if (parsed && extra.isEmpty() && !parser.isSet(help) && !parser.isSet(version) &&
        !parser.isSet(check) && !parser.isSet(exportOption)) {
        if (watch && parser.isSet(watchOption)) *watch = parser.value(watchOption).toStdString();
        return std::nullopt;
    }
    if (exporting) extra.clear();

    // The help text names the program as it was started, which takes the
    // application object; a plain one needs no display.
    QCoreApplication application(argc, argv);
    if (!parsed || !extra.isEmpty() || (parser.isSet(exportOption) && !exporting)) {
        const QString error = !parsed ? parser.errorText()
                              : extra.isEmpty()
                                  //: ja: --export-replay ニハ N ト FILE ガ要リマス。
                                  ? Tr("--export-replay takes N and a FILE.")
                                  : QString("Unexpected argument '%1'.").arg(extra.first());
        Print(stderr, QString("%1: %2\n%3")
                          .arg(QFileInfo(arguments.value(0)).fileName(), error, parser.helpText()));
        return 2;
    }
    if (parser.isSet(help))
        Print(stdout, parser.helpText());
    else if (parser.isSet(check))
        return CheckReplay(parser.value(check));
    else if (exporting)
        return ExportReplay(parser.value(exportOption), parser.positionalArguments().first());
    else
        Print(stdout, QCoreApplication::applicationName() + " " +
                          QCoreApplication::applicationVersion() + "\n");
    return 0;
}
