// Every game is written down as it is played, and its recording plays the
// same game to the same end: headless games of the bot's with keys, ticks,
// pauses and the player's early end coming inside chains; then recordings
// changed, cut or made up, which are caught where they go astray or refused.
#include <QtTest>

#include <cstdlib>

#include "game/replay.h"
#include "support/boards.h"
#include "tools/bot/bot.h"

namespace {

// What happens at the rules' message points while the bot plays.
enum Inside { Nothing = 0, Keys = 1, Ticks = 2, PauseInChain = 4, EndEarly = 8 };

struct Played {
    std::string text;  // the recording
    int32_t score = 0;
    HiScoreNames names;
    HiScoreValues scores{};
};

Played PlayRecorded(uint32_t seed, int inside, const std::string& name, int32_t tableScore,
                    const std::string& tableName = "Tie") {
    BotGame bot(seed);
    Game& game = bot.game();
    HeadlessHost& host = bot.host();
    host.name = name;
    game.HiNames.fill(tableName);
    game.HiScores.fill(tableScore);
    game.recorder.on = true;
    game.recorder.utcNowMs = [] { return int64_t{1'800'000'000'000}; };
    int points = 0;
    host.atMessages = [&] {
        ++points;
        if (game.Paused()) {  // waiting for the player: five seconds later, on it goes
            host.clock = (host.clock + 5000) % 86'400'000;
            game.SetPaused(false);
            return;
        }
        if ((inside & Keys) && points % 3 == 0) game.FormKeyDown(points % 2 ? VK_LEFT : VK_UP);
        if ((inside & Ticks) && points % 4 == 0) game.Timer1Timer();
        if ((inside & PauseInChain) && points % 7 == 0) game.SetPaused(true);
        if ((inside & EndEarly) && points == 40) game.EndEarly();
    };
    const GameResult result = bot.Play(60'000);
    Played played;
    if (!game.recorder.Finished()) return played;
    played.text = RecordingText(game.recorder.Current(), "test");
    played.score = result.score;
    played.names = game.HiNames;
    played.scores = game.HiScores;
    return played;
}

struct Replayed {
    bool loaded = false;
    std::string error;
    Replay::Outcome outcome;
    HiScoreNames names;
    HiScoreValues scores{};
};

Replayed ReplayText(const std::string& text) {
    ScenarioHost host(nullptr);
    Replay replay(host);
    Replayed r;
    r.loaded = replay.Load(text, r.error) && replay.Play(r.error);
    r.outcome = replay.Result();
    r.names = replay.game().HiNames;
    r.scores = replay.game().HiScores;
    return r;
}

// The number of the first line that starts with `start`, counted from 1.
int LineOf(const std::string& text, const std::string& start, int from = 1) {
    int number = 0;
    size_t begin = 0;
    while (begin < text.size()) {
        ++number;
        const size_t end = text.find('\n', begin);
        if (number >= from && text.compare(begin, start.size(), start) == 0) return number;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return 0;
}

// A header of the format given, for a game that ended with an empty well.
QByteArray Header(int format) {
    QByteArray header =
        "# wispet recording " + QByteArray::number(format) + "\n# name A\n# score 0\n";
    for (int row = Board::FirstRow; row <= Board::BottomVisibleRow; ++row)
        header += "# well " + QByteArray::number(row) + " ......\n";
    return header;
}

// Where line `number` (1 the first) of the text begins; the text's end past its last line.
size_t StartOfLine(const std::string& text, int number) {
    size_t begin = 0;
    for (int i = 1; i < number && begin < text.size(); ++i) {
        const size_t end = text.find('\n', begin);
        begin = end == std::string::npos ? text.size() : end + 1;
    }
    return begin;
}

std::string WithoutLine(const std::string& text, int number) {
    const size_t begin = StartOfLine(text, number);
    return text.substr(0, begin) + text.substr(StartOfLine(text, number + 1));
}

// Every `from` in the text replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The start of a game whose first drop clears the well: a block of colour 1
// in column 3 of an otherwise empty well, and a pair of colour 1 upright
// over it; the Enter that starts it is the first event.
QByteArray ClearingDrop() {
    QByteArray start = Header(2);
    for (int row = Board::FirstRow; row <= Board::BottomVisibleRow; ++row)
        start += "row " + QByteArray::number(row) + (row == 12 ? " ...1..\n" : " ......\n");
    return start + "piece a 48 -16 1 1\npiece b 48 -32 1 1\nkey enter\n";
}

}  // namespace

class TestRecording : public QObject {
    Q_OBJECT

  private slots:
    void playsTheSameGame_data() {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("inside");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tableScore");
        QTest::newRow("plain") << 7u << int(Nothing) << "BOT" << 0;
        QTest::newRow("keys and ticks inside chains") << 11u << (Keys | Ticks) << "K T" << 0;
        QTest::newRow("a pause inside a chain") << 12u << (PauseInChain | Keys) << "P" << 0;
        QTest::newRow("across midnight UTC") << uint(86'400'000 - 4000) << int(Ticks) << "Mid" << 0;
        QTest::newRow("an emoji name of several code points")
            << 5u << int(Nothing) << QString::fromUtf8("👍🏽%a") << 0;
        QTest::newRow("a full table of ties") << 9u << int(Keys) << "Tie" << 100;
        QTest::newRow("ended early inside a chain") << 3u << (EndEarly | Keys) << "E" << 0;
    }
    void playsTheSameGame() {
        QFETCH(uint, seed);
        QFETCH(int, inside);
        QFETCH(QString, name);
        QFETCH(int, tableScore);
        const Played played = PlayRecorded(seed, inside, name.toStdString(), tableScore);
        QVERIFY2(!played.text.empty(), "the recording never came to its end");
        const Replayed replayed = ReplayText(played.text);
        QVERIFY2(replayed.loaded, replayed.error.c_str());
        QVERIFY(replayed.outcome.ended);
        QCOMPARE(replayed.outcome.astrayLine, 0);
        QCOMPARE(replayed.outcome.scoreReached, played.score);
        QVERIFY(replayed.outcome.wellAsRecorded);
        QVERIFY(replayed.names == played.names);
        QVERIFY(replayed.scores == played.scores);

        RecordingHeader header;
        std::string error;
        QVERIFY(ReadRecordingHeader(played.text, header, error));
        QCOMPARE(QString::fromStdString(header.name), name);
        QCOMPARE(header.score, played.score);
        QCOMPARE(header.ended, std::string("2027-01-15T08:00:00.000Z ") +
                                   header.ended.substr(header.ended.size() - 6));
    }

    // A drop clears the whole well; a tick inside its chain ends the game, the
    // name is entered, and Enter twice, still inside that chain, starts the
    // next game on a fresh board. Both games' recordings play as recorded:
    // the next one's from the first game's start, which it needs.
    void aGameStartedInsideTheLastChain() {
        HeadlessHost host;
        Game game(host);
        game.Start();
        game.recorder.on = true;
        std::vector<std::string> kept;
        game.recorder.finished = [&] {
            kept.push_back(RecordingText(game.recorder.Current(), "test"));
        };
        ClearWell(game);
        game.board.set(3, 12, 1);
        game.PieceA = {48, -16, 1, true};  // upright over it: three of colour 1
        game.PieceB = {48, -32, 1, true};
        int point = 0;
        host.atMessages = [&] {
            if (++point == 1) game.Timer1Timer();  // the well is empty: the game ends
            if (point == 2 || point == 3) game.FormKeyDown(VK_RETURN);
        };
        game.FormKeyDown(VK_RETURN);
        game.FormKeyDown(VK_DOWN);
        host.atMessages = nullptr;
        QVERIFY2(point >= 3, "the chain let messages run at fewer points");
        QVERIFY(!game.Idle);  // the next game runs
        QCOMPARE(kept.size(), size_t{1});
        const int32_t first = game.HiScores[0];
        QVERIFY(first > 0);
        for (int i = 0; i < 30; ++i) {
            host.clock += 100;
            game.Timer1Timer();
        }
        game.FormKeyDown(VK_LEFT);
        game.EndEarly();
        QCOMPARE(kept.size(), size_t{2});
        for (size_t i = 0; i < kept.size(); ++i) {
            const Replayed replayed = ReplayText(kept[i]);
            QVERIFY2(replayed.loaded, replayed.error.c_str());
            QVERIFY(replayed.outcome.AsRecorded(i == 0 ? first : game.Score));
        }
    }

    // What each case puts inside the chains shows in the words.
    void writesEveryKindOfEvent() {
        const std::string text = PlayRecorded(11, Keys | Ticks | EndEarly, "W", 0).text;
        for (const char* word : {"\nnested ", "\ntick ", "\nkey ", "\n# check ", "\n# +",
                                 "\nclock ", "\nnamed W\n", "\nhi 5 Tie 0\n"})
            QVERIFY2(text.find(word) != std::string::npos, word);
    }

    // Watching keeps the game's pace: each event of a recording is due
    // within 50 ms of the moment it reached the game, ticks on time or late,
    // keys with a tick or at moments of their own, after long gaps too.
    void keepsThePace() {
        HeadlessHost host;
        Game game(host);
        game.Start();
        game.recorder.on = true;
        constexpr uint32_t start = 5000;
        std::vector<int64_t> times;  // when each event reached the game
        const auto at = [&](uint32_t clock) {
            host.clock = clock;
            times.push_back(clock - start);
        };
        at(start);
        game.FormKeyDown(VK_RETURN);
        uint32_t tick = start, r = 1;
        for (int i = 0; i < 600 && !game.recorder.Finished(); ++i) {
            r = r * 1103515245u + 12345u;
            tick += 97 + (r >> 16) % 7 + (i % 150 == 149 ? 2500 : 0);
            if ((r >> 8) % 3 == 0) {  // at a moment of its own, since the tick before
                at(tick - 40 - (r >> 20) % 50);
                game.FormKeyDown((r >> 4) % 2 ? VK_LEFT : VK_UP);
            }
            at(tick);
            game.Timer1Timer();
            if ((r >> 12) % 5 == 0) {  // with the tick
                at(tick);
                game.FormKeyDown(VK_RIGHT);
            }
        }
        ScenarioHost replayHost(nullptr);
        Replay replay(replayHost);
        std::string error;
        QVERIFY2(replay.Load(RecordingText(game.recorder.Current(), "test"), error), error.c_str());
        for (size_t i = 0; i < times.size() && !replay.AtEnd(); ++i) {
            const std::optional<int64_t> due = replay.NextTime();
            QVERIFY(due);
            QVERIFY2(
                std::abs(*due - times[i]) <= 50,
                qPrintable(QString("event %1: due %2, came %3").arg(i).arg(*due).arg(times[i])));
            QVERIFY2(replay.Step(error), error.c_str());
        }
        QVERIFY(replay.AtEnd());
    }

    // The times of event lines: a note sets one, or shifts it; without one a
    // tick comes 100 ms after the tick before and any other event with the
    // line before. Recordings of the first format keep their own rule: an
    // event line without a note comes when the line before ended.
    void timesOfEventLines_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<qint64>>("times");
        const QByteArray body = "key enter\ntick\n# at 150\nkey left\ntick 3\nkey up\ntick\n";
        QTest::newRow("format 1") << 1 << body << QList<qint64>{0, 0, 150, 150, 250, 350, 450, 450};
        QTest::newRow("format 2") << 2 << body
                                  << QList<qint64>{0, 100, 150, 200, 300, 400, 400, 500};
        QTest::newRow("format 2, shifted")
            << 2 << QByteArray("key enter\n# +7\ntick\n# +50\nkey left\n# -20\ntick 2\n")
            << QList<qint64>{0, 107, 157, 187, 287};
        QTest::newRow("format 1 takes shifts for notes")
            << 1 << QByteArray("key enter\n# +7\ntick\nkey left\n") << QList<qint64>{0, 0, 100};
    }
    void timesOfEventLines() {
        QFETCH(int, format);
        QFETCH(QByteArray, body);
        QFETCH(QList<qint64>, times);
        ScenarioHost host(nullptr);
        Replay replay(host);
        std::string error;
        QVERIFY2(replay.Load((Header(format) + body).toStdString(), error), error.c_str());
        QList<qint64> due;
        while (!replay.AtEnd()) {
            due << replay.NextTime().value_or(-1);
            QVERIFY2(replay.Step(error), error.c_str());
        }
        QCOMPARE(due, times);
    }

    // A recording changed anywhere goes astray at the first check after the
    // change, and no earlier.
    void changesAreCaughtWhereTheyGoAstray_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a key swapped") << "swap";
        QTest::newRow("a line cut") << "cut";
        QTest::newRow("a read changed") << "clock";
    }
    void changesAreCaughtWhereTheyGoAstray() {
        QFETCH(QString, change);
        std::string text = PlayRecorded(21, Keys, "C", 0).text;
        const int firstCheck = LineOf(text, "# check ");
        int changed = 0;
        if (change == "swap") {
            changed = LineOf(text, "key left", firstCheck);
            if (changed == 0) changed = LineOf(text, "key right", firstCheck);
            QVERIFY(changed > 0);
            const size_t begin = StartOfLine(text, changed);
            const bool left = text.compare(begin, 8, "key left") == 0;
            text.replace(begin, left ? 8 : 9, left ? "key right" : "key left");
        } else if (change == "cut") {
            changed = LineOf(text, "tick", firstCheck + 1);
            text = WithoutLine(text, changed);
        } else {
            changed = LineOf(text, "clock ", firstCheck);
            text.insert(StartOfLine(text, changed) + 6, 1, '1');  // after "clock "
        }
        const int nextCheck = LineOf(text, "# check ", changed);
        const Replayed replayed = ReplayText(text);
        QVERIFY2(replayed.loaded, replayed.error.c_str());
        QVERIFY2(replayed.outcome.astrayLine >= changed, qPrintable(QString::number(changed)));
        QVERIFY2(replayed.outcome.astrayLine <= nextCheck,
                 qPrintable(QString("%1 > %2").arg(replayed.outcome.astrayLine).arg(nextCheck)));
    }

    // An empty name is written as a lone %, in the header, the table's
    // lines and `named`; one written by the game before (its word left out)
    // reads too, and so does a file an editor saved with a byte-order mark.
    void readsEveryWayANameAndAFileCameWritten_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("as the game writes it") << "";
        QTest::newRow("the empty name left out") << "left out";
        QTest::newRow("the header's name, its blank gone too") << "bare";
        QTest::newRow("with a byte-order mark") << "mark";
        QTest::newRow("with a byte-order mark and CRLF") << "mark crlf";
    }
    void readsEveryWayANameAndAFileCameWritten() {
        QFETCH(QString, change);
        // A table of entries with an empty name, as a close in the name
        // dialog leaves one, and one more.
        const Played played = PlayRecorded(7, Ticks, "", -1, "");
        std::string text = played.text;
        for (const char* word : {"\n# name %\n", "\nhi 0 % ", "\nnamed %\n"})
            QVERIFY2(text.find(word) != std::string::npos, word);
        if (change.startsWith("left out") || change == "bare") {
            text = Replaced(Replaced(Replaced(text, " % ", "  "), "\nnamed %\n", "\nnamed \n"),
                            "\n# name %\n", change == "bare" ? "\n# name\n" : "\n# name \n");
            QVERIFY(text.find('%') == std::string::npos);
        }
        if (change.contains("crlf")) text = Replaced(text, "\n", "\r\n");
        if (change.startsWith("mark")) text = "\xEF\xBB\xBF" + text;
        RecordingHeader header;
        std::string error;
        QVERIFY2(ReadRecordingHeader(text, header, error), error.c_str());
        QCOMPARE(header.name, std::string());
        const Replayed replayed = ReplayText(text);
        QVERIFY2(replayed.loaded, replayed.error.c_str());
        QVERIFY(replayed.outcome.AsRecorded(played.score));
        QVERIFY(replayed.names == played.names);
        QCOMPARE(replayed.names[0], std::string());
    }

    // The recordings kept beside the fuzzer play as they always did: one of
    // a real game, the bot's, one cut short, and one the game wrote before
    // an empty name had a spelling.
    void keptRecordingsPlay_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("astrayLine");
        QTest::newRow("a real game") << "real-game.replay" << 0;
        QTest::newRow("the bot's") << "bot-game.replay" << 0;
        QTest::newRow("the bot's, busy inside chains") << "busy-bot-game.replay" << 0;
        QTest::newRow("cut short") << "cut-bot-game.replay" << 177;
        QTest::newRow("empty names left out") << "empty-names-left-out.replay" << 0;
    }
    void keptRecordingsPlay() {
        QFETCH(QString, file);
        QFETCH(int, astrayLine);
        QFile kept(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../tools/fuzz/replays/") + file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const Replayed replayed = ReplayText(kept.readAll().toStdString());
        QVERIFY2(replayed.loaded, replayed.error.c_str());
        QCOMPARE(replayed.outcome.astrayLine, astrayLine);
        if (astrayLine == 0) QVERIFY(replayed.outcome.ended && replayed.outcome.wellAsRecorded);
    }

    // Nested events belong to the next event line, whatever lines for it
    // come between, and run at its points in their order, each once its
    // point has come. The drop's chain clears the well at its first point: a
    // tick there ends the game; a close there first stops it.
    void nestedEventsRunAtTheirPoints_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("ended");
        QTest::newRow("a close at the first point")
            << QByteArray("nested 1 close\n") << true << false;
        QTest::newRow("a clock line between")
            << QByteArray("nested 1 close\nclock 5\n") << true << false;
        QTest::newRow("a named line between")
            << QByteArray("nested 1 close\nnamed X\n") << true << false;
        QTest::newRow("reads between")
            << QByteArray("nested 1 close\nreads 5 6\n") << true << false;
        QTest::newRow("a tick at the first point, then the close")
            << QByteArray("nested tick\nnested 1 close\n") << true << true;
        QTest::newRow("the close, then a tick without a point")
            << QByteArray("nested 1 close\nnested tick\n") << true << false;
        QTest::newRow("a later point written first")
            << QByteArray("nested 3 tick\nnested 1 close\n") << true << false;
    }
    void nestedEventsRunAtTheirPoints() {
        QFETCH(QByteArray, lines);
        QFETCH(bool, dropped);
        QFETCH(bool, ended);
        ScenarioHost host(nullptr);
        Replay replay(host);
        std::string error;
        QVERIFY2(replay.Load((ClearingDrop() + lines + "key down\n").toStdString(), error),
                 error.c_str());
        QVERIFY2(replay.Play(error), error.c_str());
        QCOMPARE(replay.game().CountBlocks() == 0, dropped);
        QCOMPARE(replay.Result().ended, ended);
    }

    // Whatever a file holds, it is refused with the line, or played within
    // bounds; nothing crashes and nothing hangs.
    void badRecordingsAreRefused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const QByteArray header = Header(1), header2 = Header(2);
        QTest::newRow("empty") << QByteArray() << "line 1: not a recording";
        QTest::newRow("foreign") << QByteArray("[HiScore]\nname0=A\n") << "line 1: not a recording";
        QTest::newRow("newer") << QByteArray("# wispet recording 3\n")
                               << "line 1: a recording of a newer format (3)";
        QTest::newRow("header cut short")
            << QByteArray("# wispet recording 1\n# name A\n") << "line 2: the header is cut short";
        QTest::newRow("a word it does not know") << header + "tick\nbogus 1\n"
                                                 << "line 20: not a line";
        QTest::newRow("the state set in play") << header + "tick\nset Score 9\n"
                                               << "line 20: not a line";
        QTest::newRow("endless ticks") << header + "tick 2147483647\n"
                                       << "line 19: more ticks";
        QTest::newRow("ticks past a day") << header + "tick 800000\ntick 100000\n"
                                          << "line 20: more ticks";
        QTest::newRow("a broken name") << header + "named %G1\ntick\n"
                                       << "line 19: not a line";
        QTest::newRow("a broken time") << header + "# at x\ntick\n"
                                       << "line 19: a time";
        QTest::newRow("a broken shift") << header2 + "# +x\ntick\n"
                                        << "line 19: a time";
        QTest::newRow("a time before the start") << header2 + "# -1\nkey enter\n"
                                                 << "line 20: a time out of range";
        QTest::newRow("a point beyond reach") << header + "nested 9999999 tick\ntick\n"
                                              << "line 19: not a line";
        QTest::newRow("too large")
            << QByteArray(int(LargestRecording) + 1, '#') << "larger than 4 MiB";
        QTest::newRow("a byte-order mark on a later line")
            << QByteArray("# wispet recording 1\n\xEF\xBB\xBF# name A\n")
            << "line 2: the header is cut short";
        QTest::newRow("UTF-16's byte-order mark")
            << QByteArray("\xFF\xFE") + header << "line 1: not a recording";
        QTest::newRow("two byte-order marks")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + header << "line 1: not a recording";
        QTest::newRow("a name of a lone % with more")
            << QByteArray("# wispet recording 2\n# name %%\n")
            << "line 2: a name that cannot be read";
        QTest::newRow("a table line without its score") << header + "hi 3 A\ntick\n"
                                                        << "line 19: not a line";
    }
    void badRecordingsAreRefused() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const Replayed replayed = ReplayText(text.toStdString());
        QVERIFY(!replayed.loaded);
        QVERIFY2(QString::fromStdString(replayed.error).startsWith(error), replayed.error.c_str());
    }
};

QTEST_GUILESS_MAIN(TestRecording)
#include "test_recording.moc"
