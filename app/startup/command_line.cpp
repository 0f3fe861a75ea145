#include "app/startup/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "app/input/controls.h"
#include "app/input/kept_bindings.h"
#include "app/startup/history_commands.h"
#include "app/startup/identity.h"
#include "app/startup/language.h"
#include "app/startup/replay_commands.h"
#include "records/settings/settings_place.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The texts of the answers, in the language the game speaks.
struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Columns a terminal gives the text: two for a wide character (kanji, kana,
// full-width forms), one for any other.
int Columns(const QString& text) {
    int columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

QString KeysText(const ShownControl& control) {
    return (control.setIn ? "  " : "") + control.keys;
}

// The lines of a list of controls, their keys in one column.
QString Rows(const std::vector<ShownControl>& controls, int keysWidth) {
    QString rows;
    for (const ShownControl& control : controls) {
        const QString keys = KeysText(control);
        rows += "\n  " + keys;
        if (!control.does.isEmpty())
            rows += QString(keysWidth - Columns(keys) + 2, ' ') + control.does;
    }
    return rows;
}

// The player's own keys and buttons, as the settings file keeps them; what
// it cannot take is told when the game starts.
Bindings KeptBindings() {
    const std::string path = SettingsFileOfThisProgram(DesktopEntryName());
    std::string text, why;
    TIniFile(path).Read(text, why);
    return ReadBindings(text, path);
}

QString Description() {
    const Bindings bindings = KeptBindings();
    const std::vector<ShownControl> keys = KeyLines(bindings), pad = PadLines(bindings);
    int keysWidth = 0;
    for (const std::vector<ShownControl>* controls : {&keys, &pad})
        for (const ShownControl& control : *controls)
            keysWidth = std::max(keysWidth, Columns(KeysText(control)));
    //: ja: %1: %2。
    QString text = CommandLineText::tr("%1, a %2.");
    text = text.arg(ProgramName, QCoreApplication::translate("Identity", ProgramSummary));
    //: ja: キー:
    text += "\n\n" + CommandLineText::tr("Keys:") + Rows(keys, keysWidth);
    //: ja: ゲームコントローラー:
    text += "\n\n" + CommandLineText::tr("A game controller:") + Rows(pad, keysWidth);
    return text;
}

// The game's command line, its texts in the language spoken when it is
// read; `described`: with the list of controls, for its help.
struct CommandLine {
    CommandLine(const QStringList& arguments, bool described) {
        if (described) parser.setApplicationDescription(Description());
        //: ja: 此ノ説明ヲ出シテ終ワル。
        help.setDescription(CommandLineText::tr("Show this help and exit."));
        //: ja: 版ヲ出シテ終ワル。
        version.setDescription(CommandLineText::tr("Show the version and exit."));
        //: ja: 記録ヲ窓デ観ル: N ハ表ノ順位 (1 カラ 6)、last ハ最後ノ遊戯、又ハ記録ノ FILE。
        watch.setDescription(
            CommandLineText::tr("Watch a recording in the window: N, an entry of the table (1 to "
                                "6), last, the last game played, or a FILE."));
        //: ja: 記録ヲ窓ナシデ確カメル。終了状態 0 記録通リ、1 違ウ、2 読メナイ。
        check.setDescription(CommandLineText::tr(
            "Play a recording without a window and say whether it reaches its score: exit 0 if "
            "so, 1 if not, 2 if it cannot be read."));
        //: ja: N 位ノ、又ハ最後ノ遊戯ノ記録ヲ FILE ニ書キ出ス。
        exportTo.setDescription(CommandLineText::tr(
            "Write the recording of entry N, or of the last game, to FILE, to share it."));
        //: ja: 残シタ遊戯ヲ新シイ順ニ一行ズツ、タブデ区切ッテ出ス: 終ワッタ時
        //: (UTC)、点、秒、置イタ組、最長ノ連鎖、最大ノ塊、表ノ順位又ハ -、game 又ハ
        //: practice、ファイル。
        history.setDescription(CommandLineText::tr(
            "Print the games kept, the newest first, one a line, separated by tabs: when it "
            "ended (UTC), score, seconds, pairs placed, longest chain, largest group, place in "
            "the table or -, game or practice, and its file."));
        //: ja: 残シタ遊戯ノ数字ヲ一行ニ名ト値ズツ出ス (練習ハ除ク):
        //: games、seconds、best_score、best_chain、mean_last_10、mean_all。
        stats.setDescription(CommandLineText::tr(
            "Print the figures of the games kept, a name and its value a line, practice left "
            "out: games, seconds, best_score, best_chain, mean_last_10, mean_all."));
        //: ja: 全画面デ始メル。
        fullscreen.setDescription(CommandLineText::tr("Start fullscreen."));
        for (const QCommandLineOption* option :
             {&help, &version, &fullscreen, &watch, &check, &exportTo, &history, &stats})
            parser.addOption(*option);
        // The toolkit's own options, which the application object takes for
        // itself once it exists; a desktop session that restores the game
        // passes -session.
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
        parsed = parser.parse(arguments);
        // --export-replay N FILE: the FILE is the one argument it takes besides.
        exporting = parsed && parser.isSet(exportTo) && parser.positionalArguments().size() == 1;
    }

    bool StartsTheGame() const {
        return parsed && parser.positionalArguments().isEmpty() && !parser.isSet(help) &&
               !parser.isSet(version) && !parser.isSet(check) && !parser.isSet(exportTo) &&
               !parser.isSet(history) && !parser.isSet(stats);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}};
    QCommandLineOption version{{"v", "version"}};
    QCommandLineOption fullscreen{"fullscreen"};
    QCommandLineOption watch{"watch", {}, "N|last|FILE"};
    QCommandLineOption check{"check-replay", {}, "N|last|FILE"};
    QCommandLineOption exportTo{"export-replay", {}, "N|last FILE"};
    QCommandLineOption history{"history"};
    QCommandLineOption stats{"stats"};
    bool parsed = false;
    bool exporting = false;
};

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[], StartRequest& start) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const CommandLine line(arguments, false); line.StartsTheGame()) {
        start.fullscreen = line.parser.isSet(line.fullscreen);
        if (line.parser.isSet(line.watch))
            start.watch = line.parser.value(line.watch).toStdString();
        return std::nullopt;
    }

    // The help text names the program as it was started, which takes the
    // application object; a plain one needs no display. The answer is in
    // the language the game speaks, the player's choice kept in the
    // settings file.
    QCoreApplication application(argc, argv);
    SpeakLanguage(KeptLanguage());
    const CommandLine line(arguments, true);
    const QCommandLineParser& parser = line.parser;
    const QStringList extra = parser.positionalArguments();
    const bool exportAskedWrong = line.parsed && parser.isSet(line.exportTo) && !line.exporting;
    if (!line.parsed || exportAskedWrong || (!extra.isEmpty() && !line.exporting)) {
        QString error = parser.errorText();
        if (exportAskedWrong)
            //: ja: --export-replay ニハ N ト FILE ガ要リマス。
            error = CommandLineText::tr("--export-replay takes N and a FILE.");
        else if (line.parsed)
            //: ja: 余計ナ引数 '%1' ガアリマス。
            error = CommandLineText::tr("Unexpected argument '%1'.").arg(extra.first());
        Print(stderr, QString("%1: %2\n%3")
                          .arg(QFileInfo(arguments.value(0)).fileName(), error, parser.helpText()));
        return 2;
    }
    if (parser.isSet(line.help))
        Print(stdout, parser.helpText());
    else if (parser.isSet(line.check))
        return CheckReplay(parser.value(line.check));
    else if (line.exporting)
        return ExportReplay(parser.value(line.exportTo), extra.first());
    else if (parser.isSet(line.history))
        return PrintHistory();
    else if (parser.isSet(line.stats))
        return PrintStats();
    else
        Print(stdout, QCoreApplication::applicationName() + " " +
                          QCoreApplication::applicationVersion() + "\n");
    return 0;
}
