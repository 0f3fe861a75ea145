#include "app/startup/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "app/input/controls.h"
#include "app/input/kept_bindings.h"
#include "app/startup/animation_command.h"
#include "app/startup/application.h"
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
        //: ja: 記録ヲ窓デ観ル: N ハ表ノ順位 (1 カラ 6)、last ハ最後ノ遊戯、又ハ記録ノ
        //: FILE、又ハ記録ノ符号 (wispet:…)。FILE 一ツダケデモ同ジ。
        watch.setDescription(CommandLineText::tr(
            "Watch a recording in the window: N, an entry of the table (1 to 6), last, the last "
            "game played, a FILE, or a code (wispet:...). A FILE alone does the same."));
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
        //: ja: 記録ヲ一行ノ符号 (wispet:…) ニシテ出ス。貼リ付ケテ渡セル。
        shareCode.setDescription(CommandLineText::tr(
            "Print the recording as one line of text (wispet:...), to paste where a file cannot "
            "go."));
        //: ja: 記録ヲ動ク GIF 画像ニシテ OUT.gif ニ書キ出ス。
        animation.setDescription(
            CommandLineText::tr("Write the game as an animated GIF picture to OUT.gif."));
        //: ja: GIF ノ大キサ: S 倍 (1 カラ 8、既定 1)。
        scale.setDescription(
            CommandLineText::tr("With --export-animation: the picture S times enlarged (1 to 8; "
                                "1 unless given)."));
        //: ja: GIF ノ速サ: 遊戯ノ X 倍 (1、2、4 又ハ 8、既定 1)。
        speed.setDescription(
            CommandLineText::tr("With --export-animation: X times the game's pace (1, 2, 4 or 8; "
                                "1 unless given)."));
        //: ja: 全画面デ始メル。
        fullscreen.setDescription(CommandLineText::tr("Start fullscreen."));
        for (const QCommandLineOption* option :
             {&help, &version, &fullscreen, &watch, &check, &exportTo, &history, &stats, &shareCode,
              &animation, &scale, &speed})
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
        // --export-replay N FILE, --export-animation N OUT.gif: the file is
        // the one argument each takes besides.
        exports = parsed && (parser.isSet(exportTo) + parser.isSet(animation)) == 1;
        exporting = exports && parser.positionalArguments().size() == 1;
    }

    bool StartsTheGame() const {
        // wispet FILE, as the desktop opens a recording, watches it.
        const qsizetype files = parser.positionalArguments().size();
        return parsed && (files == 0 || (files == 1 && !parser.isSet(watch))) &&
               !parser.isSet(help) && !parser.isSet(version) && !parser.isSet(check) &&
               !parser.isSet(exportTo) && !parser.isSet(history) && !parser.isSet(stats) &&
               !parser.isSet(shareCode) && !parser.isSet(animation) && !parser.isSet(scale) &&
               !parser.isSet(speed);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}};
    QCommandLineOption version{{"v", "version"}};
    QCommandLineOption fullscreen{"fullscreen"};
    QCommandLineOption watch{"watch", {}, "N|last|FILE|CODE"};
    QCommandLineOption check{"check-replay", {}, "N|last|FILE|CODE"};
    QCommandLineOption exportTo{"export-replay", {}, "N|last FILE"};
    QCommandLineOption history{"history"};
    QCommandLineOption stats{"stats"};
    QCommandLineOption shareCode{"share-code", {}, "N|last|FILE"};
    QCommandLineOption animation{"export-animation", {}, "N|last|FILE OUT.gif"};
    QCommandLineOption scale{"scale", {}, "S"};
    QCommandLineOption speed{"speed", {}, "X"};
    bool parsed = false;
    bool exports = false;    // one command that writes a file, no two
    bool exporting = false;  // and its file
};

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[], StartRequest& start) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine first(arguments, false);
    if (first.StartsTheGame()) {
        start.fullscreen = first.parser.isSet(first.fullscreen);
        if (first.parser.isSet(first.watch))
            start.watch = first.parser.value(first.watch).toStdString();
        else if (!first.parser.positionalArguments().isEmpty())
            start.watch = QFileInfo(first.parser.positionalArguments().first())
                              .absoluteFilePath()
                              .toStdString();
        return std::nullopt;
    }

    // The help text names the program as it was started, which takes the
    // application object; a plain one needs no display, and the animation is
    // drawn offscreen. The answer is in the language the game speaks, the
    // player's choice kept in the settings file.
    const bool draws = first.parsed && first.parser.isSet(first.animation);
    const std::unique_ptr<QCoreApplication> application =
        draws ? OpenOffscreenApplication(argc, argv)
              : std::make_unique<QCoreApplication>(argc, argv);
    SpeakLanguage(KeptLanguage());
    const CommandLine line(arguments, true);
    const QCommandLineParser& parser = line.parser;
    const QStringList extra = parser.positionalArguments();
    const bool exportAskedWrong = line.parsed &&
                                  (parser.isSet(line.exportTo) || parser.isSet(line.animation)) &&
                                  !line.exporting;
    const bool drawingAskedWrong = line.parsed && !parser.isSet(line.animation) &&
                                   (parser.isSet(line.scale) || parser.isSet(line.speed));
    if (!line.parsed || exportAskedWrong || drawingAskedWrong ||
        (!extra.isEmpty() && !line.exporting)) {
        QString error = parser.errorText();
        if (exportAskedWrong && !line.exports)
            //: ja: --export-replay ト --export-animation ハ一ツズツ。
            error = CommandLineText::tr("--export-replay and --export-animation go one at a time.");
        else if (exportAskedWrong && parser.isSet(line.exportTo))
            //: ja: --export-replay ニハ N ト FILE ガ要リマス。
            error = CommandLineText::tr("--export-replay takes N and a FILE.");
        else if (exportAskedWrong)
            //: ja: --export-animation ニハ N 又ハ FILE ト OUT.gif ガ要リマス。
            error = CommandLineText::tr("--export-animation takes N or a FILE, and OUT.gif.");
        else if (drawingAskedWrong)
            //: ja: --scale ト --speed ハ --export-animation ト共ニ。
            error = CommandLineText::tr("--scale and --speed go with --export-animation.");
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
    else if (parser.isSet(line.shareCode))
        return PrintShareCode(parser.value(line.shareCode));
    else if (line.exporting && parser.isSet(line.animation))
        return ExportAnimation(parser.value(line.animation), extra.first(),
                               {parser.value(line.scale), parser.value(line.speed)});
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
