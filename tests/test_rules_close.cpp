// A close request handled at one of the points where a chain resolution lets
// pending messages run: the resolution stops there and touches nothing the
// close handler released.
#include <QtTest>

#include "support/fake_host.h"

class TestRulesClose : public QObject {
    Q_OBJECT

  private slots:
    void stopsAtMessagePoint_data();
    void stopsAtMessagePoint();
    void runsOnWithoutClose();
    void closeInsideNameDialogKeepsTimerStopped();
};

namespace {

// A landing whose resolution has five message points.
void SetUpChain(GameFixture& f) {
    LayChain(f.game);
    f.host.calls.clear();
}

enum class Entry { StepPair, Tick, Drop };

}  // namespace

Q_DECLARE_METATYPE(Entry)

void TestRulesClose::stopsAtMessagePoint_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("point");
    const std::pair<const char*, Entry> entries[] = {
        {"StepPair", Entry::StepPair}, {"tick", Entry::Tick}, {"drop", Entry::Drop}};
    for (const auto& [name, entry] : entries)
        for (int point = 0; point < 5; ++point)
            QTest::addRow("%s, point %d", name, point + 1) << entry << point;
}

void TestRulesClose::stopsAtMessagePoint() {
    QFETCH(Entry, entry);
    QFETCH(int, point);

    GameFixture f;
    SetUpChain(f);
    size_t callsAtClose = 0;
    for (int i = 0; i < point; ++i) f.host.atMessages.push_back([] {});
    f.host.atMessages.push_back([&] {
        // What the window's close handler does.
        f.game.Closing = true;
        f.game.Idle = true;
        f.game.FreeWorkList();
        callsAtClose = f.host.calls.size();
    });
    const int32_t landingsBefore = f.game.LandingCount;

    switch (entry) {
        case Entry::StepPair:
            QCOMPARE(f.game.StepPair(), -1);
            break;
        case Entry::Tick:
            f.game.Timer1Timer();
            break;
        case Entry::Drop:
            f.game.FormKeyDown(VK_DOWN);
            break;
    }

    QVERIFY(callsAtClose > 0);
    // Nothing ran after the close: no pause, no redraw, no cue, no spawn.
    QCOMPARE(f.host.calls.size(), callsAtClose);
    QVERIFY(!f.game.WorkList);
    QVERIFY(!f.game.PieceA.Falling && !f.game.PieceB.Falling);
    QCOMPARE(f.game.LandingCount, landingsBefore);
    QCOMPARE(f.host.count("endgame"), 0);
}

void TestRulesClose::runsOnWithoutClose() {
    // The same landing without a close resolves to its end, passing five
    // message points, and the tick brings in the next pair.
    GameFixture f;
    SetUpChain(f);
    f.game.Timer1Timer();
    QCOMPARE(f.host.count("messages"), 5);
    QCOMPARE(f.game.Score, 1036);
    QVERIFY(f.game.WorkList);
    QVERIFY(f.game.PieceA.Falling && f.game.PieceB.Falling);
}

void TestRulesClose::closeInsideNameDialogKeepsTimerStopped() {
    // The empty-board end stops the timer around the game-over switch; a close
    // handled in the name dialog meanwhile must not find it running again.
    GameFixture f;
    f.clear();
    f.game.Idle = false;
    f.host.duringDialog = [&] {
        f.game.Closing = true;
        f.game.Idle = true;
        f.host.SetTimerEnabled(false);
        f.game.FreeWorkList();
    };
    f.game.Timer1Timer();
    QCOMPARE(f.host.count("dialog"), 1);
    QVERIFY(!f.host.timerEnabled);
    QVERIFY(!f.game.WorkList);
}

QTEST_GUILESS_MAIN(TestRulesClose)
#include "test_rules_close.moc"
