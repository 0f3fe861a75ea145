// The recordings of real games played in the window under a private X
// server: they check out on the command line, exported and damaged copies
// are told apart, one is watched and the table stays untouched, and a full
// disk costs the score nothing. (Two copies at once keep both recordings:
// test_scores_kept.)
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/game_copy.h"
#include "support/program_answer.h"

namespace {

// The game's copy in `folder` run with these arguments, to its end.
Answer RunCopy(const QString& folder, const QStringList& arguments, const QString& display = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("QT_QPA_PLATFORM", "xcb");
    if (!display.isEmpty()) env.insert("DISPLAY", display);
    return RunProgram(folder + "/wispet", folder, arguments, env);
}

QStringList Recordings(const QString& folder) {
    return QDir(folder + "/recordings").entryList({"*.replay"}, QDir::Files);
}

}  // namespace

class TestReplays : public QObject {
    Q_OBJECT

    PrivateDisplay display_;

    // Plays a game as a player does, pausing with P now and then (inside a
    // chain too, where one runs), to the name dialog.
    static QString PlayWithPauses(GameCopy& game) {
        game.Keys(game.mainWindow(), {"Return", "Return"});
        for (int round = 0; round < 600; ++round) {
            const QStringList windows = game.Windows();
            if (windows.size() > 1) return windows.back();
            if (round % 9 == 4) {
                game.Keys(game.mainWindow(), {"Down", "p"});
                QTest::qWait(300);
                game.Keys(game.mainWindow(), {"p"});
            }
            game.Keys(game.mainWindow(), {round % 2 ? "Left" : "Right", "Up", "Down"});
            QTest::qWait(120);
        }
        return {};
    }

  private slots:
    void initTestCase() {
        if (display_.name().isEmpty()) QFAIL("Xvfb did not start");
    }

    void aRealGameChecksOut() {
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        const QString dialog = PlayWithPauses(game);
        QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
        QVERIFY(game.EnterName(dialog, QString::fromUtf8("R😀")));
        QTRY_COMPARE(Recordings(folder.path()).size(), 1);

        Answer check = RunCopy(folder.path(), {"--check-replay", "1"});
        QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
        const QString score = TableIn(game.iniPath()).first().section(':', 1);
        QCOMPARE(check.out,
                 QString::fromUtf8("R😀: recorded %1, reached %1; as recorded\n").arg(score));

        const QString exported = folder.filePath("shared.replay");
        QCOMPARE(RunCopy(folder.path(), {"--export-replay", "1", exported}).status, 0);
        QCOMPARE(RunCopy(folder.path(), {"--check-replay", exported}).status, 0);

        // Its lefts and rights swapped, it goes astray; a header cut short
        // cannot be read.
        QByteArray text = FileBytes(exported);
        QVERIFY(text.contains("\nkey left\n") && text.contains("\nkey right\n"));
        text.replace("\nkey left\n", "\nkey swap\n")
            .replace("\nkey right\n", "\nkey left\n")
            .replace("\nkey swap\n", "\nkey right\n");
        WriteFileBytes(folder.filePath("changed.replay"), text);
        check = RunCopy(folder.path(), {"--check-replay", "changed.replay"});
        QVERIFY2(check.status == 1, qPrintable(check.out + check.err));
        QVERIFY2(check.out.contains("goes astray at line"), qPrintable(check.out));
        WriteFileBytes(folder.filePath("cut.replay"), FileBytes(exported).left(60));
        check = RunCopy(folder.path(), {"--check-replay", "cut.replay"});
        QCOMPARE(check.status, 2);
        QVERIFY2(check.err.contains("cut.replay: line "), qPrintable(check.err));

        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);

        // Watched, at 8x: Escape ends it, and the table is as it was.
        const QByteArray table = FileBytes(game.iniPath());
        QProcess watch;
        QProcessEnvironment env = display_.env();
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.insert("QT_QPA_PLATFORM", "xcb");
        watch.setProcessEnvironment(env);
        watch.start(folder.filePath("wispet"), {"--watch", exported});
        QVERIFY(watch.waitForStarted());
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = game.Xdotool({"search", "--onlyvisible", "--pid",
                                                          QString::number(watch.processId())})
                                                .trimmed())
                                      .isEmpty(),
                                 20000);
        game.Keys(window.section('\n', 0, 0), {"Right", "Right", "Right"});
        QTest::qWait(500);
        game.Keys(window.section('\n', 0, 0), {"Escape"});
        QVERIFY(watch.waitForFinished(20000));
        QCOMPARE(watch.exitCode(), 0);
        QCOMPARE(FileBytes(game.iniPath()), table);
    }

    // An entry with an empty name, as a new player's table may hold one,
    // and one a close in the name dialog leaves: every game's recording
    // plays all the same, though the table it started from names it, and
    // so does the recording of the game that left one.
    void anEmptyNameInTheTable() {
        QTemporaryDir folder;
        WriteFileBytes(folder.filePath("ini.ini"), "[HiScore]\nname0=\nscore0=-1\n");
        {
            GameCopy game(folder.path(), display_.name());
            QVERIFY(game.Start());
            const QString dialog = game.PlayToTheNameDialog();
            QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
            QVERIFY(game.EnterName(dialog, "New"));
            QTRY_COMPARE(Recordings(folder.path()).size(), 1);
            const Answer check = RunCopy(folder.path(), {"--check-replay", "1"});
            QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
            QVERIFY2(check.out.startsWith("New: recorded "), qPrintable(check.out));
            // Closed in the next dialog, it keeps the name entered last.
            QVERIFY(!game.PlayToTheNameDialog().isEmpty());
            QVERIFY(game.Signal(SIGTERM));
            QCOMPARE(game.WaitForExit(), 0);
        }
        {
            GameCopy game(folder.path(), display_.name());
            QVERIFY(game.Start());
            QVERIFY2(!game.PlayToTheNameDialog().isEmpty(), "the name dialog never opened");
            QVERIFY(game.Signal(SIGTERM));  // no name entered yet in this run: an empty one
            QCOMPARE(game.WaitForExit(), 0);
        }
        QCOMPARE(Recordings(folder.path()).size(), 3);
        QStringList played;
        for (int place = 1; place <= HiScoreEntries; ++place) {
            const Answer check = RunCopy(folder.path(), {"--check-replay", QString::number(place)});
            if (check.err.contains("has no recording")) continue;
            QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
            played << check.out.section(':', 0, 0);
        }
        played.sort();
        QCOMPARE(played, QStringList({"", "New", "New"}));
    }

    // With the recordings' disk full, the score is kept all the same, and
    // a box says its recording was not.
    void aFullDiskCostsNoScore() {
        if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root (CI runs as root)");
        QTemporaryDir folder;
        const QString disk = folder.filePath("recordings");
        const FullDisk full(disk);
        QVERIFY2(full.mounted(), "no tmpfs could be mounted");

        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        const QString dialog = game.PlayToTheNameDialog();
        QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
        QVERIFY(game.EnterName(dialog, "Ful"));
        const QString box = game.WaitForAnotherWindow();
        QVERIFY2(!box.isEmpty(), "no box about the recording");
        game.Keys(box, {"Return"});
        QTRY_VERIFY(!game.Windows().contains(box));
        QCOMPARE(NamesIn(game.iniPath()).first(), QString("Ful"));
        game.ClickClose();  // tried again, and told again
        const QString again = game.WaitForAnotherWindow();
        if (!again.isEmpty()) game.Keys(again, {"Return"});
        QCOMPARE(game.WaitForExit(), 0);
        QCOMPARE(NamesIn(game.iniPath()).first(), QString("Ful"));
        QVERIFY(Recordings(folder.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReplays)
#include "test_replays.moc"
