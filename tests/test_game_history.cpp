// The history of games: what a game counts as it is played, each game kept
// with its summary and read back the newest first, its recording playing as
// recorded; the oldest going beyond 200, two copies keeping at once, a
// history that cannot be written, and the figures over it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#include "records/recordings/game_history.h"
#include "support/fake_host.h"
#include "support/file_bytes.h"
#include "tools/bot/bot.h"

namespace {

// A whole game of the bot's, recorded, ending at `endedUtcMs`.
struct BotRecording {
    Recording recording;
    GameTally tally;
};
BotRecording PlayedByTheBot(uint32_t seed, int64_t endedUtcMs) {
    BotGame bot(seed);
    bot.game().recorder.on = true;
    bot.game().recorder.utcNowMs = [=] { return endedUtcMs; };
    bot.Play(20000);
    return {bot.game().recorder.Current(), bot.game().tally};
}

// The same recording as if its game had ended at another time.
Recording EndedAt(Recording recording, int64_t endedUtcMs) {
    recording.endedUtcMs = endedUtcMs;
    return recording;
}

// A game of the figures' fixtures: its score, length, longest chain and
// whether it was practice.
struct Played {
    int32_t score;
    int64_t ms;
    int32_t chain;
    bool practice = false;
};

// 2026-12-19T22:59:58.123Z and on.
constexpr int64_t SomeEnd = INT64_C(1797721198123);

}  // namespace

Q_DECLARE_METATYPE(GameTally)
Q_DECLARE_METATYPE(Played)

class TestGameHistory : public QObject {
    Q_OBJECT

    const BotRecording bot_ = PlayedByTheBot(7, SomeEnd);

  private slots:
    // What a game counts as it is played: the pairs that came to rest, the
    // highest place its chains reached (1 a single clear) and its largest
    // group; a new game counts from nothing.
    void countsAsItPlays_data() {
        QTest::addColumn<QString>("well");  // rows 11 and 12, then the pair's colours
        QTest::addColumn<GameTally>("counted");
        QTest::newRow("nothing cleared") << "......|2..3..|01" << GameTally{1, 0, 0};
        QTest::newRow("a single clear of four") << "......|.1.1..|11" << GameTally{1, 1, 4};
        QTest::newRow("a chain after it") << "chain" << GameTally{1, 2, 4};
    }
    void countsAsItPlays() {
        QFETCH(QString, well);
        QFETCH(GameTally, counted);
        GameFixture f;
        f.game.tally = {5, 5, 5};  // what a game before counted
        f.game.FormKeyDown(VK_RETURN);
        QCOMPARE(f.game.tally.pairsPlaced, 0);
        if (well == "chain") {
            LayChain(f.game);
        } else {
            const QStringList parts = well.split('|');
            ClearWell(f.game);
            SetRow(f.game.board, 11, qPrintable(parts[0]));
            SetRow(f.game.board, 12, qPrintable(parts[1]));
            f.game.PieceA = {32, 188, parts[2][0].digitValue(), true};
            f.game.PieceB = {32, 173, parts[2][1].digitValue(), true};
        }
        QCOMPARE(f.game.StepPair(), 0);
        QCOMPARE(f.game.tally.pairsPlaced, counted.pairsPlaced);
        QCOMPARE(f.game.tally.longestChain, counted.longestChain);
        QCOMPARE(f.game.tally.largestGroup, counted.largestGroup);
    }

    // Each game is kept in a file of its own with its summary, the newest
    // listed first with the path from the root, and each plays as recorded;
    // one the window's close ended in play ends at that close.
    void keptAndReadBack() {
        QTemporaryDir dir;
        const GameHistory history(dir.filePath("history").toStdString(),
                                  dir.filePath("ini.ini").toStdString());
        QVERIFY(!history.Last());
        const GameTally& tally = bot_.tally;
        QVERIFY(tally.pairsPlaced > 0 && tally.longestChain > 0 && tally.largestGroup >= 3);
        const GameSummary entered{bot_.recording.score, 61999, tally, 2, false, false};
        const GameSummary practice{bot_.recording.score, 500, tally, 0, true, false};
        std::string why;
        QVERIFY(history.Keep(EndedAt(bot_.recording, SomeEnd + 1000), practice, "1.0", why));
        QVERIFY(history.Keep(bot_.recording, entered, "1.0", why));

        // A game closed in play: the well and score where the close left them.
        BotGame closedGame(3);
        Game& game = closedGame.game();
        game.recorder.on = true;
        game.FormKeyDown(VK_RETURN);
        for (int i = 0; i < 300; ++i) {
            closedGame.host().clock += 100;
            game.Timer1Timer();
        }
        QVERIFY(!game.Idle);
        game.Close();
        Recording closedRecording = game.recorder.Current();
        closedRecording.score = game.Score;
        closedRecording.endedUtcMs = SomeEnd - 1000;
        const GameSummary closed{game.Score, 30000, game.tally, 0, false, true};
        QVERIFY(history.Keep(closedRecording, closed, "1.0", why));

        const std::vector<KeptGame> games = history.List();
        QCOMPARE(games.size(), size_t(3));
        QCOMPARE(games[0].ended, std::string("2026-12-19T22:59:59.123Z"));
        QCOMPARE(games[1].ended, std::string("2026-12-19T22:59:58.123Z"));
        QCOMPARE(games[2].ended, std::string("2026-12-19T22:59:57.123Z"));
        QCOMPARE(history.Last()->path, games[0].path);
        const GameSummary* expected[] = {&practice, &entered, &closed};
        for (size_t i = 0; i < games.size(); ++i) {
            const GameSummary& s = games[i].summary;
            QVERIFY2(games[i].path.starts_with(dir.path().toStdString() + "/history/"),
                     games[i].path.c_str());
            QCOMPARE(s.score, expected[i]->score);
            QCOMPARE(s.playedMs, expected[i]->playedMs);
            QCOMPARE(s.tally.pairsPlaced, expected[i]->tally.pairsPlaced);
            QCOMPARE(s.tally.longestChain, expected[i]->tally.longestChain);
            QCOMPARE(s.tally.largestGroup, expected[i]->tally.largestGroup);
            QCOMPARE(s.tablePlace, expected[i]->tablePlace);
            QCOMPARE(s.practice, expected[i]->practice);
            QCOMPARE(s.closed, expected[i]->closed);

            ScenarioHost host(nullptr);
            Replay replay(host);
            const std::string text = FileBytes(QString::fromStdString(games[i].path)).toStdString();
            QVERIFY(replay.Load(text, why));
            QVERIFY2(replay.Play(why), why.c_str());
            QVERIFY(OutcomeOf(replay, s).AsRecorded(replay.header().score));
        }
        QCOMPARE(games[1].summary.Seconds(), int64_t(61));
        // Without the note, a close is no end.
        ScenarioHost host(nullptr);
        Replay replay(host);
        QVERIFY(replay.Load(KeptGameText(closedRecording, {}, "1.0"), why) && replay.Play(why));
        QVERIFY(!OutcomeOf(replay, {}).AsRecorded(closedRecording.score));
    }

    // The 201st game lets the oldest go; a damaged file goes before it.
    void theOldestGoBeyond200() {
        QTemporaryDir dir;
        const GameHistory history(dir.filePath("history").toStdString(),
                                  dir.filePath("ini.ini").toStdString());
        QVERIFY(QDir(dir.path()).mkpath("history"));
        WriteFileBytes(dir.filePath("history/damaged.replay"), "# wispet recording 2\n");
        std::string why;
        for (int i = 0; i < 201; ++i)
            QVERIFY(history.Keep(EndedAt(bot_.recording, SomeEnd + i * 60000),
                                 {0, 1000, {}, 0, false, false}, "1.0", why));
        const QStringList files = QDir(dir.filePath("history")).entryList(QDir::Files);
        QCOMPARE(files.size(), 200);
        QVERIFY(!files.contains("damaged.replay"));
        const std::vector<KeptGame> games = history.List();
        QCOMPARE(games.size(), size_t(200));
        QCOMPARE(games.front().ended, std::string("2026-12-20T02:19:58.123Z"));  // the 201st
        QCOMPARE(games.back().ended, std::string("2026-12-19T23:00:58.123Z"));   // the 2nd
    }

    // Two copies keeping games at once, their end times alike to the
    // millisecond: each under a name of its own, and the newest 200 of
    // them all are what is left.
    void twoCopiesAtOnce() {
        QTemporaryDir dir;
        const std::string folder = dir.filePath("history").toStdString();
        const std::string settings = dir.filePath("ini.ini").toStdString();
        constexpr int EachKeeps = 110;
        auto copy = [&](std::string& failed) {
            const GameHistory history(folder, settings);
            for (int i = 0; i < EachKeeps && failed.empty(); ++i) {
                history.Keep(EndedAt(bot_.recording, SomeEnd + i * 1000),
                             {0, 1000, {}, 0, false, false}, "1.0", failed);
                // Games end a while apart: the other copy gets its turn at the lock.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        };
        std::string first, second;
        std::thread other(copy, std::ref(second));
        copy(first);
        other.join();
        QVERIFY2(first.empty() && second.empty(), (first + second).c_str());
        const std::vector<KeptGame> games = GameHistory(folder, settings).List();
        QCOMPARE(games.size(), size_t(200));
        // Of each end time from the 11th on, both games.
        for (size_t i = 0; i < games.size(); ++i)
            QCOMPARE(
                QDateTime::fromString(QString::fromStdString(games[i].ended), Qt::ISODateWithMs)
                    .toMSecsSinceEpoch(),
                SomeEnd + (EachKeeps - 1 - int(i / 2)) * 1000);
    }

    // A history that cannot be written, or whose table's folder another
    // program holds locked, says why and changes nothing.
    void cannotBeWritten_data() {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("why");  // what the reason holds
        QTest::newRow("a file where its folder would be") << false << "in-the-way/";
        QTest::newRow("the table's folder locked") << true << "holds the lock on the folder";
    }
    void cannotBeWritten() {
        QFETCH(bool, locked);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString folder = dir.filePath(locked ? "history" : "in-the-way");
        if (!locked) WriteFileBytes(folder, "a file where the folder would be");
        const int lock = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(lock >= 0);
        const auto unlock = qScopeGuard([&] { ::close(lock); });
        if (locked) QCOMPARE(::flock(lock, LOCK_EX), 0);
        const GameHistory history(folder.toStdString(), dir.filePath("ini.ini").toStdString());
        std::string reason;
        QVERIFY(!history.Keep(bot_.recording, {}, "1.0", reason));
        QVERIFY2(reason.find(why.toStdString()) != std::string::npos, reason.c_str());
        // Nothing more than there was.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 locked ? QStringList() : QStringList{"in-the-way"});
        if (!locked) QCOMPARE(FileBytes(folder), QByteArray("a file where the folder would be"));
    }

    // The figures, practice games left out of every one.
    void figures_data() {
        QTest::addColumn<QList<Played>>("newestFirst");
        QTest::addColumn<QList<qint64>>("figures");  // games, seconds, best score, best
                                                     // chain, mean of the last 10, mean of all
        QTest::addColumn<QList<int>>("chart");       // the oldest first
        QTest::newRow("none") << QList<Played>{} << QList<qint64>{0, 0, 0, 0, 0, 0} << QList<int>{};
        QTest::newRow("whole seconds of each, added up")
            << QList<Played>{{300, 1999, 1}, {100, 1999, 2}}
            << QList<qint64>{2, 2, 300, 2, 200, 200} << QList<int>{100, 300};
        QTest::newRow("practice left out, its best score and chain too")
            << QList<Played>{{9000, 60000, 9, true}, {10, 5000, 0}, {20, 5000, 1}}
            << QList<qint64>{2, 10, 20, 1, 15, 15} << QList<int>{20, 10};
        QTest::newRow("means rounded, halves up")
            << QList<Played>{{1, 0, 0}, {2, 0, 0}} << QList<qint64>{2, 0, 2, 0, 2, 2}
            << QList<int>{2, 1};
        QList<Played> sixty;
        QList<int> chart;
        for (int i = 0; i < 60; ++i) sixty << Played{i < 10 ? 100 : 10, 1000, 1};
        for (int i = 0; i < 50; ++i) chart << (i < 40 ? 10 : 100);
        QTest::newRow("the last ten against all, the last fifty charted")
            << sixty << QList<qint64>{60, 60, 100, 1, 100, 25} << chart;
    }
    void figures() {
        QFETCH(QList<Played>, newestFirst);
        QFETCH(QList<qint64>, figures);
        QFETCH(QList<int>, chart);
        std::vector<KeptGame> games;
        for (const Played& p : newestFirst)
            games.push_back({"", "", {p.score, p.ms, {1, p.chain, 3}, 0, p.practice, false}});
        const HistoryStats stats = StatsOf(games);
        QCOMPARE((QList<qint64>{stats.games, stats.seconds, stats.bestScore, stats.bestChain,
                                stats.meanLast10, stats.meanAll}),
                 figures);
        QCOMPARE(QList<int>(stats.lastScores.begin(), stats.lastScores.end()), chart);
    }
};

QTEST_GUILESS_MAIN(TestGameHistory)
#include "test_game_history.moc"
