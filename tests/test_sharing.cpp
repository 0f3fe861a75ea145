// Sharing a game from the command line, as a player would: the exports
// refuse to replace what is not theirs and to make folders; a code of a
// recording plays as the file does and a damaged one is refused; `wispet
// FILE` watches it; and the desktop knows a recording, by its name or its
// first line, and opens it with the game (an installed copy under a private
// X server).
#include <signal.h>

#include <QTemporaryDir>
#include <QtTest>

#include "support/file_bytes.h"
#include "support/game_copy.h"
#include "support/program_answer.h"

namespace {

const QString Recording = WISPET_SOURCE_DIR "/tools/fuzz/replays/real-game.replay";

// A player's session has a folder of its own for the running programs.
const QTemporaryDir RuntimeFolder;

Answer Run(const QString& folder, const QStringList& arguments,
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcessEnvironment session = env;
    session.insert("SDL_AUDIODRIVER", "dummy");
    session.insert("XDG_RUNTIME_DIR", RuntimeFolder.path());
    return RunProgram(WISPET_EXE, folder, arguments, session);
}

// Everything under a folder, as "name: bytes" lines.
QStringList Contents(const QString& folder) {
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        all << QDir(folder).relativeFilePath(path) + ": " +
                   (QFileInfo(path).isDir() ? "folder" : FileBytes(path).toHex().left(64));
    }
    all.sort();
    return all;
}

}  // namespace

class TestSharing : public QObject {
    Q_OBJECT

  private slots:
    // What is in the folder before an export that is refused stays as it
    // was: no file replaced, no folder made, no temporary left.
    void exportsRefuse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QString animation = "--export-animation";
        QTest::newRow("a file that is no recording")
            << QStringList{"--export-replay", Recording, "notes.txt"} << "not a recording";
        QTest::newRow("a folder that is not there")
            << QStringList{"--export-replay", Recording, "missing/game.wispet"} << "no such folder";
        QTest::newRow("a folder in its place")
            << QStringList{"--export-replay", Recording, "folder"} << "a folder";
        QTest::newRow("a picture: a file that is no GIF")
            << QStringList{animation, Recording, "notes.txt"} << "not a GIF picture";
        QTest::newRow("a picture: a folder that is not there")
            << QStringList{animation, Recording, "missing/game.gif"} << "no such folder";
        QTest::newRow("a picture of a damaged recording")
            << QStringList{animation, "notes.txt", "game.gif"} << "not a recording";
        QTest::newRow("a picture at scale 9")
            << QStringList{animation, Recording, "game.gif", "--scale", "9"} << "1 to 8";
        QTest::newRow("a picture at speed 3")
            << QStringList{animation, Recording, "game.gif", "--speed", "3"} << "1, 2, 4 or 8";
        QTest::newRow("a speed without a picture")
            << QStringList{"--export-replay", Recording, "game.wispet", "--speed", "2"}
            << "go with --export-animation";
    }
    void exportsRefuse() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        QTemporaryDir dir;
        WriteFileBytes(dir.filePath("notes.txt"), "my notes\n");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QStringList before = Contents(dir.path());
        const Answer answer = Run(dir.path(), arguments);
        QCOMPARE(answer.status, 2);
        QVERIFY2(answer.err.contains(said), qPrintable(answer.err));
        if (!answer.err.contains("Usage:")) QCOMPARE(answer.err.count('\n'), 1);
        QCOMPARE(Contents(dir.path()), before);
    }

    // A recording there is replaced, a new file made; both read as the original.
    void exportsWrite() {
        QTemporaryDir dir;
        WriteFileBytes(dir.filePath("old.wispet"),
                       FileBytes(WISPET_SOURCE_DIR "/tools/fuzz/replays/bot-game.replay"));
        for (const QString name : {"old.wispet", "new.wispet"}) {
            QCOMPARE(Run(dir.path(), {"--export-replay", Recording, name}).status, 0);
            QCOMPARE(FileBytes(dir.filePath(name)), FileBytes(Recording));
        }
        QCOMPARE(Run(dir.path(), {"--export-animation", Recording, "game.gif"}).status, 0);
        QVERIFY(FileBytes(dir.filePath("game.gif")).startsWith("GIF89a"));
        QCOMPARE(Run(dir.path(), {"--export-animation", Recording, "game.gif"}).status, 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    // A code plays as its file does; changed or cut, it is refused in one
    // line that does not fill the screen, before any window is asked for.
    void codes() {
        QTemporaryDir dir;
        const Answer shared = Run(dir.path(), {"--share-code", Recording});
        QCOMPARE(shared.status, 0);
        QVERIFY(shared.out.startsWith("wispet:") && shared.out.count('\n') == 1);
        const QString code = shared.out.trimmed();
        const Answer file = Run(dir.path(), {"--check-replay", Recording});
        const Answer fromCode = Run(dir.path(), {"--check-replay", code});
        QCOMPARE(file.status, 0);
        QCOMPARE(fromCode.status, 0);
        QCOMPARE(fromCode.out, file.out);
        QCOMPARE(Run(dir.path(), {"--share-code", code}).out, shared.out);

        QString changed = code;
        changed[code.size() / 2] = code[code.size() / 2] == 'A' ? 'B' : 'A';
        QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
        noDisplay.remove("DISPLAY");
        noDisplay.remove("WAYLAND_DISPLAY");
        noDisplay.insert("QT_QPA_PLATFORM", "xcb");
        for (const QString& damaged : {changed, code.left(code.size() - 5), code + "=="})
            for (const char* command : {"--check-replay", "--watch"}) {
                const Answer answer = Run(dir.path(), {command, damaged}, noDisplay);
                QCOMPARE(answer.status, 2);
                QVERIFY2(
                    answer.err.startsWith("Wispet: " + code.left(16) + QString::fromUtf8("…: ")),
                    qPrintable(answer.err));
                QCOMPARE(answer.err.count('\n'), 1);
                QVERIFY(answer.err.size() < 200);
            }
    }

    // `wispet FILE` watches it, to its end, and writes no table.
    void aFileAloneIsWatched() {
        PrivateDisplay x;
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb: " + x.errors()));
        QTemporaryDir dir;
        QVERIFY(QFile::copy(Recording, dir.filePath("shared game.wispet")));
        GameCopy game(dir.filePath("copy"), x.name());
        QVERIFY(QDir(dir.path()).mkdir("copy"));
        game.SetArguments({dir.filePath("shared game.wispet")});
        QVERIFY(game.Start());
        // Enter ends it once it has played to its end (about three seconds).
        QElapsedTimer clock;
        clock.start();
        while (game.running() && clock.elapsed() < 30000) {
            game.Keys(game.mainWindow(), {"Return"});
            QTest::qWait(300);
        }
        QCOMPARE(game.WaitForExit(), 0);
        QVERIFY(clock.elapsed() > 2500);
        QVERIFY(!QFile::exists(game.iniPath()));
    }

    // Installed under a prefix of its own: the desktop's database of types
    // tells a recording by its name or, named otherwise, by its first line,
    // and opening one starts the game on it.
    void theDesktopOpensARecording() {
        QTemporaryDir dir;
        const QString prefix = dir.filePath("prefix");
        QProcess cmake;
        cmake.start(CMAKE_COMMAND, {"--install", WISPET_BUILD_DIR, "--prefix", prefix});
        QVERIFY(cmake.waitForFinished(60000));
        QVERIFY2(cmake.exitCode() == 0, cmake.readAllStandardError().constData());
        QCOMPARE(QProcess::execute("update-mime-database", {prefix + "/share/mime"}), 0);
        QCOMPARE(QProcess::execute("update-desktop-database", {prefix + "/share/applications"}), 0);

        const QByteArray recording = FileBytes(Recording);
        WriteFileBytes(dir.filePath("game.wispet"), recording);
        WriteFileBytes(dir.filePath("kept.replay"), recording);
        WriteFileBytes(dir.filePath("kept"), recording);
        WriteFileBytes(dir.filePath("game.txt"), recording);
        WriteFileBytes(dir.filePath("notes"), "# wispet and more\n");
        QVERIFY(QDir(dir.path()).mkpath("home"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_DIRS", prefix + "/share:/usr/share");
        env.insert("XDG_DATA_HOME", dir.filePath("home/.local/share"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("home/.config"));
        env.insert("HOME", dir.filePath("home"));
        // xdg-mime asks the desktop's own tools; GNOME's read shared-mime-info.
        env.insert("XDG_CURRENT_DESKTOP", "GNOME");
        const auto typeOf = [&](const QString& name) {
            QProcess query;
            query.setProcessEnvironment(env);
            query.start("xdg-mime", {"query", "filetype", dir.filePath(name)});
            query.waitForFinished(10000);
            return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
        };
        const QString type = "application/x-wispet-recording";
        QCOMPARE(typeOf("game.wispet"), type);
        QCOMPARE(typeOf("kept.replay"), type);
        QCOMPARE(typeOf("kept"), type);
        QCOMPARE(typeOf("game.txt"), QString("text/plain"));
        QCOMPARE(typeOf("notes"), QString("text/plain"));

        PrivateDisplay x;
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb: " + x.errors()));
        env.insert("DISPLAY", x.name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.insert("PATH", prefix + "/bin:" + env.value("PATH"));
        QProcess open;
        open.setProcessEnvironment(env);
        // The game it starts outlives it, and writes on: not into a pipe that closes.
        open.setStandardOutputFile(dir.filePath("opened.out"));
        open.setStandardErrorFile(dir.filePath("opened.err"));
        open.start("xdg-open", {dir.filePath("game.wispet")});
        QVERIFY(open.waitForFinished(20000));
        QCOMPARE(open.exitCode(), 0);
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(window = ToolOutput("xdotool", {"search", "--onlyvisible", "--class", "Wispet"},
                                  "DISPLAY", x.name())
                           .section('\n', 0, 0))
                 .isEmpty(),
            20000);
        const int pid =
            ToolOutput("xdotool", {"getwindowpid", window}, "DISPLAY", x.name()).trimmed().toInt();
        QVERIFY(pid > 0);
        const QByteArray command = FileBytes(QString("/proc/%1/cmdline").arg(pid));
        const QString program = QFileInfo(QString("/proc/%1/exe").arg(pid)).symLinkTarget();
        ::kill(pid, SIGTERM);
        QCOMPARE(program, QFileInfo(prefix + "/bin/wispet").canonicalFilePath());
        QCOMPARE(command.split('\0').value(1), dir.filePath("game.wispet").toLocal8Bit());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QString("/proc/%1").arg(pid)), 10000);
    }
};

QTEST_GUILESS_MAIN(TestSharing)
#include "test_sharing.moc"
