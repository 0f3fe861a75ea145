// The player's own keys in copies of the real game, played as a player
// plays them under an X server of the test's own with a window manager:
// with WASD bound and a line beside them that the game cannot take, the
// game says once why it leaves that line, plays to the name dialog by
// those keys alone, keeps the file as it was, and its recording checks out
// in the game's own words. On a French keyboard, with the ZQSD preset, the
// four keys under the left hand play. --help names the player's keys.
#include <QTemporaryDir>
#include <QtTest>

#include "support/file_bytes.h"
#include "support/game_copy.h"
#include "support/program_answer.h"

namespace {

QStringList Recordings(const QString& folder, const char* kind) {
    return QDir(folder + "/" + kind).entryList({"*.replay"}, QDir::Files);
}

// The copy in `folder` run with these arguments to its end, without a display.
Answer RunCopy(const QString& folder, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("LANGUAGE", "en");
    const QString program = folder + "/wispet";
    if (!QFile::exists(program)) QFile::copy(WISPET_EXE, program);
    return RunProgram(program, folder, arguments, env);
}

// What the game said on standard error of its own.
QStringList Told(GameCopy& game) {
    return game.standardError()
        .split('\n', Qt::SkipEmptyParts)
        .filter(QRegularExpression("^wispet: "));
}

}  // namespace

class TestBindingsPlayed : public QObject {
    Q_OBJECT

  private slots:
    void wasdToTheNameDialog() {
        PrivateDisplay display({.windowManager = true});
        QVERIFY2(!display.name().isEmpty(), qPrintable(display.errors()));
        QTemporaryDir folder;
        const QByteArray keys = "[Keys]\nleft=A\nright=D\nturn=W\ndrop=S\njump=J\n";
        WriteFileBytes(folder.filePath("ini.ini"), keys);
        GameCopy game(folder.path(), display.name());
        QVERIFY(game.Start());

        // Enter still starts.
        game.Keys(game.mainWindow(), {"Return"});
        QString dialog;
        QElapsedTimer playing;
        playing.start();
        for (int round = 0; dialog.isEmpty() && playing.elapsed() < 90000; ++round) {
            // Mostly upright, the pairs top out sooner.
            game.Keys(game.mainWindow(), {round % 4 == 1 ? "a" : round % 4 == 3 ? "d" : "w", "s"});
            QTest::qWait(150);
            const QStringList windows = game.Windows();
            if (windows.size() > 1) dialog = windows.back();
        }
        QVERIFY2(!dialog.isEmpty(), "WASD did not play to the name dialog");
        QVERIFY(game.EnterName(dialog, "was"));
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);

        QCOMPARE(Told(game), QStringList{"wispet: " + game.iniPath() +
                                         ": line 6 of [Keys]: no command is named jump"});
        const QByteArray ini = FileBytes(game.iniPath());
        QVERIFY2(ini.startsWith(keys), ini);
        QCOMPARE(TableIn(game.iniPath()).first().section(':', 0, 0), QString("was"));

        const Answer check = RunCopy(folder.path(), {"--check-replay", "1"});
        QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
        const QByteArray recording = FileBytes(
            folder.filePath("recordings/" + Recordings(folder.path(), "recordings").first()));
        for (const char* word : {"\nkey up\n", "\nkey down\n", "\nkey left\n", "\nkey right\n"})
            QVERIFY2(recording.contains(word), word);
    }

    // setxkbmap fr: the keys that read W, A, S and D on an English keyboard
    // read Z, Q, S and D; with the ZQSD preset they turn, move and drop.
    void zqsdOnAFrenchKeyboard() {
        PrivateDisplay display({.windowManager = true});
        QVERIFY2(!display.name().isEmpty(), qPrintable(display.errors()));
        const auto xkb = [&](const QString& tool, const QStringList& arguments) {
            return ToolOutput(tool, arguments, "DISPLAY", display.name());
        };
        // The server takes a new keymap for the keyboard that last typed.
        xkb("xdotool", {"key", "Shift_L"});
        xkb("setxkbmap", {"fr"});
        const QString map = xkb("xmodmap", {"-pke"});
        for (const char* key :
             {"keycode  25 = z Z", "keycode  38 = q Q", "keycode  39 = s S", "keycode  40 = d D"})
            QVERIFY2(map.contains(key), key);

        QTemporaryDir folder;
        WriteFileBytes(folder.filePath("ini.ini"),
                       "[Keys]\nleft=Q, Left\nright=D, Right\nturn=Z, Up\ndrop=S, Down\n");
        GameCopy game(folder.path(), display.name());
        QVERIFY(game.Start());
        // Where they lie on an English keyboard: W, A, S, D.
        game.Keys(game.mainWindow(), {"Return", "q", "q", "d", "z", "s", "z"});
        QTest::qWait(500);
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);
        QCOMPARE(Told(game), QStringList());
        const QStringList kept = Recordings(folder.path(), "history");
        QCOMPARE(kept.size(), 1);
        const QByteArray played = FileBytes(folder.filePath("history/" + kept.first()));
        for (const char* word : {"\nkey left\n", "\nkey right\n", "\nkey up\n", "\nkey down\n"})
            QVERIFY2(played.contains(word), word);
    }

    // --help lists the player's keys and, once they are the player's, each
    // command's buttons.
    void help() {
        QTemporaryDir folder;
        WriteFileBytes(folder.filePath("ini.ini"),
                       "[Keys]\nleft=A\nright=D\npause=Q\n[Pad]\nturn=x, rightshoulder\n");
        const Answer help = RunCopy(folder.path(), {"--help"});
        QCOMPARE(help.status, 0);
        for (const char* line :
             {"\n  A, D  ", "\n  Q  ", "\n  X, Right shoulder  ", "Turn\n", "\n  Up  "})
            QVERIFY2(help.out.contains(line), line);
        QCOMPARE(help.err, QString());
    }
};

QTEST_MAIN(TestBindingsPlayed)
#include "test_bindings_played.moc"
