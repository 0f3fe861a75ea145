// The history of the real game's copies: --history and --stats read a
// fixture history as scripts would, paths with a tab, a line break and '%'
// in them included, "last" takes its newest game and is refused while it is
// empty; a game a signal ended in play checks out; and a full disk under the
// history costs the game nothing else, said in one line on standard error.
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

#include "records/recordings/game_history.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/game_copy.h"
#include "support/program_answer.h"
#include "tools/bot/bot.h"

namespace {

// The game's copy in `folder` (installed there if need be) run with these
// arguments, without a display, to its end.
Answer RunCopy(const QString& folder, const QStringList& arguments) {
    const QString program = folder + "/wispet";
    if (!QFile::exists(program)) QFile::copy(WISPET_EXE, program);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("LANGUAGE", "en");
    return RunProgram(program, folder, arguments, env);
}

// A recording of one of the bot's games, ended at `ended` (an ISO time in
// UTC), its header's notes followed by `notes`, the rest as recorded.
QByteArray Fixture(const QString& ended, const QByteArray& notes) {
    BotGame bot(11);
    bot.game().recorder.on = true;
    bot.game().recorder.utcNowMs = [&] {
        return QDateTime::fromString(ended, Qt::ISODateWithMs).toMSecsSinceEpoch();
    };
    bot.Play(20000);
    Recording recording = bot.game().recorder.Current();
    const std::string body = std::exchange(recording.body, {});
    return QByteArray::fromStdString(RecordingText(recording, "1.0")) + notes +
           QByteArray::fromStdString(body);
}

}  // namespace

class TestHistory : public QObject {
    Q_OBJECT

  private slots:
    // A history of three, the newest a practice game, the oldest a
    // recording with no notes at all; kept beside a copy of the game in a
    // folder whose name holds a tab, a line break and '%'.
    void readOnAFixture() {
        QTemporaryDir top;
        const QString folder = top.filePath("a%b\tc\nd");
        QVERIFY(QDir().mkpath(folder + "/history"));
        const QByteArray practice =
            Fixture("2026-12-19T23:10:00.005Z",
                    "# played 500\n# pairs 2\n# chain 0\n# group 0\n# place -\n# practice\n");
        WriteFileBytes(folder + "/history/20261219T231000.005Z-9.replay", practice);
        WriteFileBytes(folder + "/history/20261219T225958.123Z-7.replay",
                       Fixture("2026-12-19T22:59:58.123Z",
                               "# played 61999\n# pairs 17\n# chain 3\n# group 5\n# place 2\n"));
        WriteFileBytes(folder + "/history/old.replay", Fixture("2026-12-18T08:00:00.000Z", ""));
        RecordingHeader header;
        std::string why;
        QVERIFY(ReadRecordingHeader(practice.toStdString(), header, why));
        const QByteArray s = QByteArray::number(header.score);
        const QByteArray at = QFile::encodeName(top.path()) + "/a%25b%09c%0Ad/history/";

        const Answer history = RunCopy(folder, {"--history"});
        QCOMPARE(history.status, 0);
        QCOMPARE(history.err, QString());
        QCOMPARE(history.out.toUtf8(),
                 "2026-12-19T23:10:00.005Z\t" + s + "\t0\t2\t0\t0\t-\tpractice\t" + at +
                     "20261219T231000.005Z-9.replay\n" + "2026-12-19T22:59:58.123Z\t" + s +
                     "\t61\t17\t3\t5\t2\tgame\t" + at + "20261219T225958.123Z-7.replay\n" +
                     "2026-12-18T08:00:00.000Z\t" + s + "\t0\t0\t0\t0\t-\tgame\t" + at +
                     "old.replay\n");

        const Answer stats = RunCopy(folder, {"--stats"});
        QCOMPARE(stats.status, 0);
        QCOMPARE(stats.out.toUtf8(), "games\t2\nseconds\t61\nbest_score\t" + s +
                                         "\nbest_chain\t3\n" + "mean_last_10\t" + s +
                                         "\nmean_all\t" + s + "\n");

        // "last" is the newest game, practice or not.
        const Answer check = RunCopy(folder, {"--check-replay", "last"});
        QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
        QCOMPARE(check.out.toUtf8(), QByteArray::fromStdString(header.name) + ": recorded " + s +
                                         ", reached " + s + "; as recorded\n");
        QCOMPARE(RunCopy(folder, {"--export-replay", "last", top.filePath("out.replay")}).status,
                 0);
        QCOMPARE(FileBytes(top.filePath("out.replay")), practice);
    }

    // With no game kept, the lists are empty and "last" is refused.
    void nothingKept_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        const QByteArray refused = "Wispet: no games kept\n";
        QTest::newRow("--history") << QStringList{"--history"} << 0 << QByteArray();
        QTest::newRow("--stats") << QStringList{"--stats"} << 0 << QByteArray();
        QTest::newRow("--watch last") << QStringList{"--watch", "last"} << 2 << refused;
        QTest::newRow("--check-replay last")
            << QStringList{"--check-replay", "last"} << 2 << refused;
        QTest::newRow("--export-replay last")
            << QStringList{"--export-replay", "last", "out.replay"} << 2 << refused;
    }
    void nothingKept() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        QTemporaryDir folder;
        const Answer answer = RunCopy(folder.path(), arguments);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.out, QString());
        QCOMPARE(answer.err.toUtf8(), err);
        QVERIFY(!QFile::exists(folder.filePath("out.replay")));
    }

    // A game in play that a signal ends, as the cross would, is kept with
    // its score at that moment, and checks out on the command line.
    void endedInPlayBySignal() {
        PrivateDisplay display;
        QVERIFY(!display.name().isEmpty());
        QTemporaryDir folder;
        GameCopy game(folder.path(), display.name());
        QVERIFY(game.Start());
        game.Keys(game.mainWindow(), {"Return", "Down"});
        QTest::qWait(1500);
        game.Keys(game.mainWindow(), {"Left", "Down"});
        QTest::qWait(500);
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);

        const Answer history = RunCopy(folder.path(), {"--history"});
        const QList<QByteArray> fields = history.out.toUtf8().trimmed().split('\t');
        QCOMPARE(fields.size(), 9);
        QVERIFY2(fields[3].toInt() >= 2, qPrintable(history.out));  // pairs placed
        QCOMPARE(fields[6], QByteArray("-"));
        QCOMPARE(fields[7], QByteArray("game"));
        const Answer check = RunCopy(folder.path(), {"--check-replay", "last"});
        QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
        QCOMPARE(check.out.toUtf8(),
                 ": recorded " + fields[1] + ", reached " + fields[1] + "; as recorded\n");
    }

    // With the history's disk full, the game is not kept, one line on
    // standard error says so, no box opens, and the score and its
    // recording are kept as ever.
    void aFullDiskCostsNothingElse() {
        if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root (CI runs as root)");
        PrivateDisplay display;
        QVERIFY(!display.name().isEmpty());
        QTemporaryDir folder;
        const QString disk = folder.filePath("history");
        const FullDisk full(disk);
        QVERIFY2(full.mounted(), "no tmpfs could be mounted");

        GameCopy game(folder.path(), display.name());
        QVERIFY(game.Start());
        const QString dialog = game.PlayToTheNameDialog();
        QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
        QVERIFY(game.EnterName(dialog, "Ful"));
        QTRY_COMPARE(QDir(folder.filePath("recordings")).entryList({"*.replay"}).size(), 1);
        QTRY_VERIFY(game.standardError().contains("history"));
        QTest::qWait(1000);
        QCOMPARE(game.Windows().size(), 1);                  // no box
        game.Keys(game.mainWindow(), {"Return", "Return"});  // the next game starts as ever
        QTest::qWait(300);
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);
        QCOMPARE(NamesIn(game.iniPath()).first(), QString("Ful"));
        const QStringList lines = game.standardError().split('\n', Qt::SkipEmptyParts);
        const QStringList told = lines.filter("history");
        QCOMPARE(told.size(), 2);  // the game that ended, and the one the close ended
        for (const QString& line : told)
            QVERIFY2(
                line.startsWith("wispet: the game was not kept in the history: " + disk + "/") &&
                    line.endsWith("No space left on device"),
                qPrintable(line));
        QCOMPARE(QDir(disk).entryList({"*.replay"}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
