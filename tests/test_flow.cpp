// Game states, the tick's order of work and what each key does in each state.
#include <QtTest>
#include <algorithm>
#include <sstream>

#include "support/fake_host.h"

namespace {

std::string Snapshot(const Game& g) {
    std::ostringstream s;
    s << g.Idle << g.Resolving << ' ' << g.Tag << ' ' << g.Score << ' ' << g.FallSpeed << ' '
      << g.LandingCount << ' ' << g.RiseThreshold << ' ' << g.NextColorA << g.NextColorB;
    for (const Piece* p : {&g.PieceA, &g.PieceB})
        s << " [" << p->X << ',' << p->Y << ',' << p->Color << ',' << p->Falling << ']';
    s << ' ' << g.labels.prompt << g.labels.table << g.labels.gameOver << ' ';
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = Board::FirstRow; r <= Board::LastRow; ++r) s << g.board.code(c, r) << ',';
    return s.str();
}

void Enter(GameFixture& f) {
    f.game.FormKeyDown(VK_RETURN);
}

// Puts the fixture's game into one of the states of the key table.
void Prepare(GameFixture& f, const QString& state) {
    if (state == "ready") return;
    if (state == "game over") {
        f.game.Score = 50;
        f.game.EndGame();
        return;
    }
    Enter(f);
    f.game.Timer1Timer();  // the pair enters the view
    if (state == "one falling") f.game.PieceA.Falling = false;
    if (state == "at rest") f.game.PieceA.Falling = f.game.PieceB.Falling = false;
    if (state == "resolving") f.game.Resolving = true;
}

}  // namespace

class TestFlow : public QObject {
    Q_OBJECT

  private slots:
    void startsReady() {
        GameFixture f;
        QVERIFY(f.game.Idle);
        QVERIFY(!f.game.Resolving);
        QVERIFY(f.game.labels.prompt);
        QVERIFY(!f.game.labels.table);
        QVERIFY(!f.game.labels.gameOver);
        QCOMPARE(f.game.FallSpeed, 3);
        QCOMPARE(f.game.RiseThreshold, 13);
        // The first pair takes the queue as it was at start-up: colour 0 twice.
        QCOMPARE(f.game.PieceA.Color, 0);
        QCOMPARE(f.game.PieceB.Color, 0);
        QVERIFY(f.game.PieceA.Falling && f.game.PieceB.Falling);
        QCOMPARE(f.game.PieceA.Y, -16);
    }

    void keys_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        const int other = 'A';
        const QList<QPair<const char*, int>> keys = {{"enter", VK_RETURN}, {"left", VK_LEFT},
                                                     {"right", VK_RIGHT},  {"up", VK_UP},
                                                     {"down", VK_DOWN},    {"other", other}};
        const QMap<QString, QStringList> effects = {
            {"ready", {"start", "none", "none", "none", "none", "none"}},
            {"both falling", {"none", "left", "right", "turn", "drop", "none"}},
            {"one falling", {"none", "none", "none", "none", "drop", "none"}},
            {"at rest", {"none", "none", "none", "none", "none", "none"}},
            {"resolving", {"none", "none", "none", "none", "none", "none"}},
            {"game over", {"fresh", "none", "none", "none", "none", "none"}},
        };
        for (auto it = effects.begin(); it != effects.end(); ++it)
            for (int k = 0; k < keys.size(); ++k)
                QTest::addRow("%s, %s", qPrintable(it.key()), keys[k].first)
                    << it.key() << keys[k].second << it.value()[k];
    }
    void keys() {
        QFETCH(QString, state);
        QFETCH(int, key);
        QFETCH(QString, effect);
        GameFixture f;
        f.row(12, "0123..");  // room on both sides of the pair
        f.row(11, "......");
        Prepare(f, state);
        const std::string before = Snapshot(f.game);
        const Piece a = f.game.PieceA;
        f.game.FormKeyDown(key);
        const Game& g = f.game;

        if (effect == "none") {
            QCOMPARE(Snapshot(g), before);
        } else if (effect == "start") {
            QVERIFY(!g.Idle);
            QVERIFY(!g.labels.prompt);
            QCOMPARE(g.Score, 0);
            QCOMPARE(g.ScoreText(), std::string("0 点"));
        } else if (effect == "fresh") {
            QVERIFY(g.Idle);
            QVERIFY(g.labels.prompt);
            QVERIFY(!g.labels.table && !g.labels.gameOver);
            QCOMPARE(g.CountBlocks(), 12);
        } else if (effect == "left" || effect == "right") {
            QCOMPARE(g.PieceA.X, a.X + (effect == "left" ? -16 : 16));
            QCOMPARE(g.PieceB.X - g.PieceA.X, -16);
        } else if (effect == "turn") {
            QCOMPARE(g.PieceB.X, g.PieceA.X);
            QCOMPARE(g.PieceB.Y, g.PieceA.Y - 16);
        } else if (effect == "drop") {
            QVERIFY(!g.PieceA.Falling && !g.PieceB.Falling);
        } else {
            QFAIL("unknown effect");
        }
    }

    void emptyBoardEndsTheGameAtTheNextTick() {
        GameFixture f;
        Enter(f);
        f.clear();
        f.game.Timer1Timer();
        QVERIFY(f.game.Idle);
        QVERIFY(f.game.labels.table && f.game.labels.gameOver && !f.game.labels.prompt);
        // The timer is off for the whole of EndGame, and the dialog runs inside it.
        QCOMPARE(f.host.calls, (std::vector<std::string>{"labels", "timer off", "endgame", "dialog",
                                                         "table saved", "labels", "timer on"}));
    }

    void readyTickOnlyRunsTheClock() {
        GameFixture f;
        f.clear();  // not even an empty board ends a game that is not running
        const std::string before = Snapshot(f.game);
        f.game.Timer1Timer();
        QCOMPARE(f.game.Tag, 1);
        f.game.Tag = 0;
        QCOMPARE(Snapshot(f.game), before);
        QVERIFY(f.host.calls.empty());
    }

    void gameOverToFreshBoardToNewGame() {
        GameFixture f;
        Enter(f);
        f.game.Score = 1234;
        f.game.EndGame();
        const int32_t queuedA = f.game.NextColorA, queuedB = f.game.NextColorB;
        Enter(f);  // fresh board, ready
        QVERIFY(f.game.Idle && f.game.labels.prompt && !f.game.labels.table);
        QCOMPARE(f.game.PieceA.Color, queuedA);  // the pair the preview showed
        QCOMPARE(f.game.PieceB.Color, queuedB);
        QCOMPARE(f.game.ScoreText(), std::string("1234 点"));  // until the next game starts
        Enter(f);
        QVERIFY(!f.game.Idle);
        QCOMPARE(f.game.ScoreText(), std::string("0 点"));
    }

    void clockRunsWhileReady() {
        GameFixture f;
        f.game.Tag = 170;
        f.game.FallSpeed = 4;
        f.game.Timer1Timer();
        QCOMPARE(f.game.FallSpeed, 5);
        QCOMPARE(f.game.RiseThreshold, 11);
        Enter(f);
        QCOMPARE(f.game.FallSpeed, 3);
        QCOMPARE(f.game.LandingCount, 0);
        QCOMPARE(f.game.RiseThreshold, 11);  // until the schedule sets it again
    }

    void firstTickMovesThePairIntoView() {
        GameFixture f;
        Enter(f);
        f.game.Timer1Timer();
        QCOMPARE(f.game.PieceA.Y, -13);
        QCOMPARE(f.game.PieceB.Y, -13);
        QCOMPARE(f.game.Tag, 1);
    }

    void restingPairIsCountedAndFollowedInTheSameTick() {
        GameFixture f;
        Enter(f);
        f.game.PieceA.Y = f.game.PieceB.Y = 160;  // resting on row 11 next step
        f.game.Timer1Timer();
        QCOMPARE(f.game.LandingCount, 1);
        QCOMPARE(f.game.PieceA.Y, -16);  // the next pair came in
        QVERIFY(f.game.PieceA.Falling && f.game.PieceB.Falling);
        QVERIFY(!f.game.Idle);
    }

    // Keys still pending when the window closes find the game released.
    void noKeyPlaysOnceTheWindowCloses() {
        GameFixture f;
        f.game.EndGame();
        f.game.Closing = true;
        f.game.Idle = true;
        f.game.FreeWorkList();
        const std::string before = Snapshot(f.game);
        for (int key : {VK_RETURN, VK_RETURN, VK_DOWN, VK_LEFT}) f.game.FormKeyDown(key);
        QCOMPARE(Snapshot(f.game), before);
    }

    // The player's end of a game: at once while it runs, nothing otherwise.
    void endEarly_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("ends");
        QTest::newRow("ready") << "ready" << false;
        QTest::newRow("game over") << "game over" << false;
        QTest::newRow("both falling") << "both falling" << true;
        QTest::newRow("at rest") << "at rest" << true;
    }
    void endEarly() {
        QFETCH(QString, state);
        QFETCH(bool, ends);
        GameFixture f;
        Prepare(f, state);
        f.game.Score = 120;
        f.host.calls.clear();
        const std::string before = Snapshot(f.game);
        f.game.EndEarly();
        if (!ends) {
            QCOMPARE(Snapshot(f.game), before);
            QVERIFY(f.host.calls.empty());
            return;
        }
        QVERIFY(f.game.Idle);
        QVERIFY(f.game.labels.table && f.game.labels.gameOver);
        QCOMPARE(f.host.calls,
                 (std::vector<std::string>{"endgame", "dialog", "table saved", "labels"}));
        QCOMPARE(f.game.HiScores[0], 120);
    }

    // Asked for inside a chain, the end waits until the chain has run: its
    // points count, and the drop that started it stops there.
    void endEarlyInsideAChain() {
        GameFixture f;
        Prepare(f, "both falling");
        f.clear();
        f.row(11, "1.....");
        f.row(12, "1.....");
        f.game.PieceA = {0, 157, 1, true};  // lands on them: three of colour 1
        f.game.PieceB = {16, 157, 2, true};
        f.host.atMessages.push_back([&] { f.game.EndEarly(); });
        f.host.calls.clear();
        f.game.FormKeyDown(VK_DOWN);
        QVERIFY(f.game.Idle);
        QCOMPARE(f.game.Score, 12);
        QCOMPARE(f.host.count("pause 600"), 2);
        const auto endgame = std::find(f.host.calls.begin(), f.host.calls.end(), "endgame");
        QVERIFY(endgame != f.host.calls.end());
        QCOMPARE(std::count(endgame, f.host.calls.end(), std::string("messages")), 0);
        QCOMPARE(f.host.calls.back(), std::string("labels"));  // no redraw of a drop that ended
    }

    void blockInTheHiddenRowEndsTheGame() {
        GameFixture f;
        Enter(f);
        f.game.PieceA.Falling = f.game.PieceB.Falling = false;
        f.game.board.set(5, -1, 2);
        f.game.Timer1Timer();
        QVERIFY(f.game.Idle);
        QVERIFY(f.game.labels.gameOver);
        QVERIFY(!f.game.PieceA.Falling);  // no new pair
    }
};

QTEST_APPLESS_MAIN(TestFlow)
#include "test_flow.moc"
