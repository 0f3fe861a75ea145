// The player's pause, in the rules alone: what it holds in each state, a
// chain held where it stands, and whole games that end exactly as they
// would have ended without their pauses. The seed of the random games is
// printed; WISPET_PAUSE_SEED replays a run.
#include <QtTest>
#include <random>
#include <sstream>

#include "support/fake_host.h"
#include "tools/bot/bot.h"

namespace {

constexpr uint32_t MsPerDay = 86'400'000;

// Every value a game is made of, one per line, so two games compare as text
// and a difference shows where they part.
QString Describe(const GameState& g) {
    std::ostringstream out;
    for (int r = Board::FirstRow; r <= Board::LastRow; ++r) {
        out << "row " << r << ":";
        for (int c = 0; c < Board::Columns; ++c) {
            const Cell& cell = g.board.at(c, r);
            out << ' ' << cell.Code << (cell.Mark ? "*" : "");
        }
        out << '\n';
    }
    for (const Piece* p : {&g.PieceA, &g.PieceB})
        out << "piece " << p->X << ' ' << p->Y << ' ' << p->Color << ' ' << p->Falling << '\n';
    out << "next " << g.NextColorA << ' ' << g.NextColorB << '\n'
        << "Idle " << g.Idle << " Resolving " << g.Resolving << " Tag " << g.Tag << '\n'
        << "Score " << g.Score << " ChainCount " << g.ChainCount << '\n'
        << "FallSpeed " << g.FallSpeed << " LandingCount " << g.LandingCount << " RiseThreshold "
        << g.RiseThreshold << '\n'
        << "seed " << g.random.seed() << '\n'
        << "labels " << g.labels.prompt << g.labels.table << g.labels.gameOver << '\n';
    for (int i = 0; i < HiScoreEntries; ++i)
        out << "entry " << i << ' ' << g.HiNames[i] << ' ' << g.HiScores[i] << '\n';
    out << "EnteredName " << g.EnteredName << '\n';
    return QString::fromStdString(out.str());
}

// A game started as the window starts it, and put into play.
struct PlayingFixture : GameFixture {
    PlayingFixture() {
        game.FormKeyDown(VK_RETURN);
        game.Timer1Timer();  // the first pair enters the view
        host.calls.clear();
    }
};

uint32_t PauseSeed() {
    const QByteArray given = qgetenv("WISPET_PAUSE_SEED");
    if (!given.isEmpty()) return given.toUInt();
    return std::random_device{}();
}

// Pauses inserted into one of the bot's games: between its steps, and at
// the points inside a chain where messages run, whether the chain came from
// a tick or from a drop. While paused, time passes, ticks come and keys are
// pressed, and none of it may change anything.
class PausingDriver {
  public:
    PausingDriver(BotGame& bot, uint32_t seed) : bot_(bot), rng_(seed) {
        bot_.host().atMessages = [this] { AtMessages(); };
        bot_.afterEachStep = [this] {
            if (rng_() % 16 == 0) PauseHere(betweenSteps);
        };
    }

    int betweenSteps = 0;
    int inTickChains = 0;
    int inDropChains = 0;
    bool changedWhilePaused = false;

  private:
    void AtMessages() {
        Game& game = bot_.game();
        if (game.Paused()) {  // waiting, inside a chain
            WhilePaused();
            return;
        }
        if (!game.Resolving || game.Idle || rng_() % 3 != 0) return;
        if (bot_.steering())
            ++inDropChains;
        else
            ++inTickChains;
        game.SetPaused(true);  // holds at once: the rules wait for the resume
        atPause_ = Describe(game);
    }

    void PauseHere(int& counter) {
        Game& game = bot_.game();
        game.SetPaused(true);
        if (!game.Paused()) return;  // the game is over: nothing to pause
        ++counter;
        atPause_ = Describe(game);
        while (game.Paused()) WhilePaused();
    }

    void WhilePaused() {
        Game& game = bot_.game();
        HeadlessHost& host = bot_.host();
        static const int keys[] = {VK_RETURN, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'P'};
        switch (rng_() % 6) {
            case 0:  // a few seconds, or hours, across midnight now and then
                host.clock = (host.clock + rng_() % (rng_() % 4 == 0 ? MsPerDay : 5000)) % MsPerDay;
                break;
            case 1:
                game.Timer1Timer();
                break;
            case 2:
                game.FormKeyDown(keys[rng_() % 6]);
                break;
            case 3:
                game.SetPaused(true);  // paused again: nothing more
                break;
            default:
                game.SetPaused(false);
                return;
        }
        changedWhilePaused = changedWhilePaused || Describe(game) != atPause_;
    }

    BotGame& bot_;
    std::mt19937 rng_;
    QString atPause_;  // the game as it was when the pause began
};

}  // namespace

class TestPause : public QObject {
    Q_OBJECT

  private slots:
    // Only a running game pauses; once the window closes nothing does.
    void onlyARunningGamePauses_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("pauses");
        QTest::newRow("ready") << "ready" << false;
        QTest::newRow("playing") << "playing" << true;
        QTest::newRow("resolving a chain") << "resolving" << true;
        QTest::newRow("game over") << "over" << false;
        QTest::newRow("closing") << "closing" << false;
    }
    void onlyARunningGamePauses() {
        QFETCH(QString, state);
        QFETCH(bool, pauses);
        GameFixture f;
        if (state != "ready") f.game.FormKeyDown(VK_RETURN);
        if (state == "resolving") f.game.Resolving = true;
        if (state == "over") f.game.EndGame();
        if (state == "closing") f.game.Closing = true;
        f.host.calls.clear();
        f.game.SetPaused(true);
        QCOMPARE(f.game.Paused(), pauses);
        QCOMPARE(f.host.count("paused changed"), pauses ? 1 : 0);
        f.game.SetPaused(true);
        QCOMPARE(f.host.count("paused changed"), pauses ? 1 : 0);
        f.game.SetPaused(false);
        QVERIFY(!f.game.Paused());
        QCOMPARE(f.host.count("paused changed"), pauses ? 2 : 0);
    }

    // While paused, no tick does anything, the difficulty clock included,
    // and no key does either; resumed, the next tick goes on from there.
    void nothingMovesWhilePaused() {
        PlayingFixture f;
        f.game.Tag = 170;  // the next tick would take a difficulty step
        f.game.SetPaused(true);
        const QString before = Describe(f.game);
        for (int i = 0; i < 20; ++i) f.game.Timer1Timer();
        for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN}) f.game.FormKeyDown(key);
        QCOMPARE(Describe(f.game), before);
        QCOMPARE(f.host.count("render"), 0);

        f.game.SetPaused(false);
        const int32_t y = f.game.PieceA.Y;
        f.game.Timer1Timer();
        QCOMPARE(f.game.Tag, 0);
        QCOMPARE(f.game.FallSpeed, 4);
        QCOMPARE(f.game.PieceA.Y, y + 4);
    }

    // A pause asked for at a point where a chain lets messages run holds the
    // chain right there; resumed, it goes on with its 600 ms pause and the
    // settling, and scores what it would have scored.
    void aChainWaitsWhereItStands() {
        PlayingFixture f;
        f.clear();
        f.row(12, "00....");
        f.game.PieceA = {32, 176, 0, true};  // lands on the floor beside the two
        f.game.PieceB = {32, 160, 1, true};  // and a piece of another colour on it
        int waits = 0;
        QString atPause;
        f.host.atMessages.push_back([&] {
            f.game.SetPaused(true);
            atPause = Describe(f.game);
        });
        // Three message points go by while paused: a tick, a key, time.
        f.host.atMessages.push_back([&] {
            ++waits;
            f.game.Timer1Timer();
        });
        f.host.atMessages.push_back([&] {
            ++waits;
            f.game.FormKeyDown(VK_LEFT);
        });
        f.host.atMessages.push_back([&] {
            ++waits;
            QCOMPARE(Describe(f.game), atPause);
            f.game.SetPaused(false);
        });
        f.host.clock = 1000;
        f.game.Drop();
        QCOMPARE(waits, 3);
        QCOMPARE(f.game.Score, 12);
        QVERIFY(!f.game.Resolving);
        QCOMPARE(f.game.CodeAt(2, 12), 1);  // the other piece settled where the three were

        // The first removal, its redraw, then the wait: nothing else until the resume.
        const std::vector<std::string> expected{"cue clear",      "render",        "messages",
                                                "paused changed", "messages",      "messages",
                                                "messages",       "paused changed"};
        auto first = std::find(f.host.calls.begin(), f.host.calls.end(), "cue clear");
        QVERIFY(f.host.calls.end() - first > static_cast<long>(expected.size()));
        QCOMPARE(std::vector<std::string>(first, first + expected.size()), expected);
        QCOMPARE(*(first + expected.size()), std::string("pause 600"));
    }

    // The window closing while a chain waits ends the wait, and the chain
    // stops there as it does after any close.
    void aCloseEndsTheWait() {
        PlayingFixture f;
        f.clear();
        f.row(12, "00....");
        f.game.PieceA = {32, 176, 0, true};
        f.game.PieceB = {32, 160, 1, true};
        f.host.atMessages.push_back([&] { f.game.SetPaused(true); });
        f.host.atMessages.push_back([&] { f.game.Closing = true; });
        f.game.Drop();
        QCOMPARE(f.host.count("pause 600"), 0);
        QCOMPARE(f.host.count("messages"), 2);
    }

    // The colours drawn after a pause are those drawn at the same moment of
    // play without one, however long the pause, across midnight too.
    void pausedTimeIsNotTheGamesTime_data() {
        QTest::addColumn<uint32_t>("start");
        QTest::addColumn<uint32_t>("pausedMs");
        QTest::newRow("a second") << 5000u << 1000u;
        QTest::newRow("a minute, across midnight") << MsPerDay - 30000 << 60000u;
        QTest::newRow("nearly a day") << 12345u << MsPerDay - 1;
    }
    void pausedTimeIsNotTheGamesTime() {
        QFETCH(uint32_t, start);
        QFETCH(uint32_t, pausedMs);
        PlayingFixture plain, paused;
        for (PlayingFixture* f : {&plain, &paused}) f->host.clock = start;
        paused.game.SetPaused(true);
        paused.host.clock = (start + pausedMs) % MsPerDay;
        paused.game.SetPaused(false);
        for (int pair = 0; pair < 3; ++pair) {
            for (PlayingFixture* f : {&plain, &paused}) {
                f->game.SpawnPair();
                f->host.clock = (f->host.clock + 777) % MsPerDay;
            }
            QCOMPARE(paused.game.NextColorA, plain.game.NextColorA);
            QCOMPARE(paused.game.NextColorB, plain.game.NextColorB);
            QCOMPARE(paused.game.random.seed(), plain.game.random.seed());
        }
    }

    // Whole games of the bot, each played once as it is and once with pauses
    // inserted all through it, end in the very same state.
    void pausedGamesEndAsTheyWouldHave() {
        const uint32_t seed = PauseSeed();
        qInfo("pause seed %u (WISPET_PAUSE_SEED=%u replays it)", seed, seed);
        std::mt19937 rng(seed);
        constexpr int Games = 40;
        constexpr int64_t MaxTicks = 20'000;
        int between = 0, inTicks = 0, inDrops = 0;
        for (int g = 0; g < Games; ++g) {
            const uint32_t gameSeed = rng();
            BotGame plain(gameSeed);
            const GameResult plainResult = plain.Play(MaxTicks);

            BotGame paused(gameSeed);
            PausingDriver driver(paused, rng());
            const GameResult pausedResult = paused.Play(MaxTicks);

            const QByteArray which = QString("game seed %1").arg(gameSeed).toUtf8();
            QVERIFY2(!driver.changedWhilePaused, which);
            QVERIFY2(!paused.game().Paused(), which);
            QCOMPARE(Describe(paused.game()), Describe(plain.game()));
            QCOMPARE(pausedResult.ticks, plainResult.ticks);
            QCOMPARE(pausedResult.longestChain, plainResult.longestChain);
            QCOMPARE(paused.host().clears, plain.host().clears);
            between += driver.betweenSteps;
            inTicks += driver.inTickChains;
            inDrops += driver.inDropChains;
        }
        qInfo("%d games; pauses between steps %d, in chains of a tick %d, of a drop %d", Games,
              between, inTicks, inDrops);
        QVERIFY(between > 0 && inTicks > 0 && inDrops > 0);
    }
};

QTEST_APPLESS_MAIN(TestPause)
#include "test_pause.moc"
