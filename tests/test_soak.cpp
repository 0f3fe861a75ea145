// A long run of the rules: the bot's games and random keys, with ticks and
// keys let in at the points where a chain resolution runs messages. After
// every operation the promises the rules make must still hold. The seed is
// printed; WISPET_SOAK_SEED replays a run.
#include <QtTest>
#include <random>

#include "tools/bot/bot.h"

namespace {

constexpr int64_t BotTicks = 100'000;
constexpr int64_t TotalTicks = 1'000'000;

class Invariants {
  public:
    // A game that starts may take the score back to 0; nothing else may lower it.
    void gameStarted() { started_ = true; }

    void check(const Game& g) {
        for (int c = 0; c < Board::Columns; ++c)
            for (int r = Board::TopVisibleRow; r < Board::BottomVisibleRow; ++r)
                if (g.board.code(c, r) != Empty && g.board.code(c, r + 1) == Empty)
                    QFAIL(qPrintable(QString("block over a gap at %1,%2").arg(c).arg(r)));
        QVERIFY(g.WorkList && g.WorkList->empty());
        QVERIFY2(
            g.LandingCount >= 0 && g.LandingCount <= g.RiseThreshold,
            qPrintable(QString("LandingCount %1 of %2").arg(g.LandingCount).arg(g.RiseThreshold)));
        QVERIFY2(g.FallSpeed >= 3 && g.FallSpeed <= 15, qPrintable(QString::number(g.FallSpeed)));
        QVERIFY2(g.Tag >= 0 && g.Tag <= 170, qPrintable(QString::number(g.Tag)));
        QVERIFY(g.Score >= 0);
        if (!started_)
            QVERIFY2(g.Score >= lastScore_,
                     qPrintable(QString("%1 after %2").arg(g.Score).arg(lastScore_)));
        started_ = false;
        lastScore_ = g.Score;
    }

  private:
    int32_t lastScore_ = 0;
    bool started_ = false;
};

uint32_t SoakSeed() {
    const QByteArray given = qgetenv("WISPET_SOAK_SEED");
    if (!given.isEmpty()) return given.toUInt();
    return std::random_device{}();
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

  private slots:
    void soak() {
        const uint32_t seed = SoakSeed();
        qInfo("soak seed %u (WISPET_SOAK_SEED=%u replays it)", seed, seed);
        std::mt19937 rng(seed);
        int64_t ticks = 0;

        // The bot's games, each checked after every tick and every move.
        Invariants botChecks;
        while (ticks < BotTicks) {
            BotGame bot(rng());
            bot.afterEachStep = [&] { botChecks.check(bot.game()); };
            botChecks.gameStarted();
            ticks += bot.Play(BotTicks - ticks).ticks;
            if (QTest::currentTestFailed()) return;
        }

        // Random keys and ticks, with more of them nested inside chains.
        HeadlessHost host;
        Game game(host);
        game.Start();
        Invariants checks;
        const int keys[] = {VK_RETURN, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'X'};
        int depth = 0;
        auto operation = [&] {
            if (rng() % 10 < 7) {
                host.clock = (host.clock + 95 + rng() % 11) % 86400000u;
                ++ticks;
                game.Timer1Timer();
            } else {
                const int key = keys[rng() % 6];
                if (key == VK_RETURN && game.Idle && !game.labels.table) checks.gameStarted();
                game.FormKeyDown(key);
            }
        };
        host.atMessages = [&] {
            if (depth < 3 && rng() % 3 == 0) {
                ++depth;
                operation();
                --depth;
            }
        };
        while (ticks < TotalTicks) {
            operation();
            checks.check(game);
            if (QTest::currentTestFailed()) return;
        }
        qInfo("%lld ticks, %d groups cleared by random play", static_cast<long long>(ticks),
              host.clears);
    }
};

QTEST_APPLESS_MAIN(TestSoak)
#include "test_soak.moc"
