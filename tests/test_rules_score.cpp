// Score arithmetic of a resolution: 4 per cell of the first group, 64 n^2 times
// the chain counter for each chain group, saturating at the largest 32-bit value.
#include <QtTest>
#include <limits>

#include "support/fake_host.h"

class TestRulesScore : public QObject {
    Q_OBJECT

  private slots:
    void saturates_data();
    void saturates();
};

constexpr int32_t Max = std::numeric_limits<int32_t>::max();

void TestRulesScore::saturates_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("from zero") << 0 << 1036;
    QTest::newRow("reaches the maximum exactly") << Max - 1036 << Max;
    QTest::newRow("chain group passes the maximum") << Max - 1000 << Max;
    QTest::newRow("first group passes the maximum") << Max - 5 << Max;
    QTest::newRow("already at the maximum") << Max << Max;
}

void TestRulesScore::saturates() {
    QFETCH(int, before);
    QFETCH(int, after);

    // A group of three, then a chain group of four: 12 + 1024.
    GameFixture f;
    LayChain(f.game);
    f.game.Score = before;

    QCOMPARE(f.game.StepPair(), 0);
    QCOMPARE(f.game.Score, after);
    QCOMPARE(f.host.count("cue clear"), 2);
}

QTEST_GUILESS_MAIN(TestRulesScore)
#include "test_rules_score.moc"
