// Studying a recording: every moment between two events can be reached by
// stepping or by a seek, forward or back, and it is the live game's moment:
// its state, its check value, and the picture the window drew then (the
// gauge too, which the state has moved on from when a tick counts its
// landing after drawing). The chains, the keys pressed, and a game that goes
// on from a moment and is recorded from there.
#include <QtTest>

#include "support/live_game.h"

namespace {

// The rules' state as far as a recording goes, and the table.
bool SameGame(const GameState& a, const GameState& b) {
    return CheckValue(a) == CheckValue(b) && a.HiNames == b.HiNames && a.HiScores == b.HiScores;
}

QString Differs(size_t moment, const char* what) {
    return QString("moment %1: %2 differs").arg(moment).arg(what);
}

// A host that counts what reaches it.
class CountingHost : public ScenarioHost {
  public:
    CountingHost() : ScenarioHost(nullptr) {}
    int calls = 0;
    void RenderBoard() override { ++calls; }
    void ShowPreviewTile(int, int32_t) override { ++calls; }
    void LabelsChanged() override { ++calls; }
    void PlayCue(Cue) override { ++calls; }
    void Pause(int) override { ++calls; }
};

}  // namespace

class TestReplayStudy : public QObject {
    Q_OBJECT

    void games_data() {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<bool>("inside");
        QTest::newRow("the bot's") << 7u << false;
        QTest::newRow("keys and ticks inside chains") << 8u << true;
    }

  private slots:
    // Stepping through every moment gives the live game's moment after as
    // many events: state, check value and picture.
    void everyMomentIsTheLiveGames_data() { games_data(); }
    void everyMomentIsTheLiveGames() {
        QFETCH(uint, seed);
        QFETCH(bool, inside);
        const LiveGame live = PlayLive(seed, inside);
        QVERIFY2(!live.text.empty(), "the game never came to its end");
        Replay replay;
        RecordingRefusal refusal;
        QVERIFY2(replay.Load(live.text, refusal), RefusalText(refusal).c_str());
        QCOMPARE(replay.MomentCount(), live.moments.size());
        bool gaugeMovedOn = false;
        for (size_t k = 0; k < live.moments.size(); ++k) {
            if (k > 0) QVERIFY2(replay.Step(refusal), RefusalText(refusal).c_str());
            QCOMPARE(replay.Position(), k);
            const LiveMoment& moment = live.moments[k];
            QVERIFY2(SameGame(replay.game(), moment.state), qPrintable(Differs(k, "the state")));
            QVERIFY2(replay.Frame() == moment.frame, qPrintable(Differs(k, "the picture")));
            gaugeMovedOn = gaugeMovedOn || moment.frame.LandingCount != moment.state.LandingCount;
        }
        QVERIFY(replay.AtEnd());
        QVERIFY(replay.Result().AsRecorded(replay.header().score));
        QVERIFY2(gaugeMovedOn, "no moment where the gauge drawn is not the state's");
    }

    // Seeks in an order of their own, back and on, End then Home among
    // them, land on the moments stepping reaches, and stepping goes on from
    // there; a seek draws and sounds nothing, a step after it does.
    void seeksAreExact_data() { games_data(); }
    void seeksAreExact() {
        QFETCH(uint, seed);
        QFETCH(bool, inside);
        const LiveGame live = PlayLive(seed, inside);
        CountingHost host;
        Replay replay(host);
        RecordingRefusal refusal;
        QVERIFY2(replay.Load(live.text, refusal), RefusalText(refusal).c_str());
        const size_t end = replay.MomentCount() - 1;
        std::vector<size_t> order = {end, 0, end / 2, end / 3, end, end - 1, 1, end / 2 + 1};
        for (uint32_t r = seed; order.size() < 40;) {
            r = r * 1103515245u + 12345u;
            order.push_back((r >> 8) % (end + 1));
        }
        for (const size_t moment : order) {
            const int calls = host.calls;
            QVERIFY2(replay.Seek(moment, refusal), RefusalText(refusal).c_str());
            QCOMPARE(host.calls, calls);
            QCOMPARE(replay.Position(), moment);
            QVERIFY2(SameGame(replay.game(), live.moments[moment].state),
                     qPrintable(Differs(moment, "the state")));
            QVERIFY2(replay.Frame() == live.moments[moment].frame,
                     qPrintable(Differs(moment, "the picture")));
            if (moment == end) continue;
            QVERIFY2(replay.Step(refusal), RefusalText(refusal).c_str());
            QVERIFY2(SameGame(replay.game(), live.moments[moment + 1].state),
                     qPrintable(Differs(moment + 1, "the state after a step")));
        }
        QVERIFY(host.calls > 0);
        QVERIFY(replay.Seek(end, refusal));
        QVERIFY(replay.AtEnd());
        QVERIFY(replay.Result().AsRecorded(replay.header().score));
    }

    // The chains are where the live game removed two groups or more in one
    // event, and a seek to any time within one lands at its end; the keys
    // are those pressed, at their moments and times.
    void chainsAndKeys() {
        const LiveGame live = PlayLive(8, true);
        Replay replay;
        RecordingRefusal refusal;
        QVERIFY2(replay.Load(live.text, refusal), RefusalText(refusal).c_str());
        std::vector<Replay::Chain> expected;
        for (size_t k = 1; k < live.moments.size(); ++k) {
            const LiveMoment& moment = live.moments[k];
            if (moment.clears > 0 && moment.state.ChainCount >= 2)
                expected.push_back({k, replay.MomentTime(k), moment.state.ChainCount});
        }
        QVERIFY2(!expected.empty(), "the game has no chain");
        const std::vector<Replay::Chain>& chains = replay.Chains();
        QCOMPARE(replay.Position(), size_t{0});  // asking played a copy
        QCOMPARE(chains.size(), expected.size());
        for (size_t i = 0; i < chains.size(); ++i) {
            QCOMPARE(chains[i].moment, expected[i].moment);
            QCOMPARE(chains[i].time, expected[i].time);
            QCOMPARE(chains[i].groups, expected[i].groups);
            // Any time from the chain's event on lands at its end, past it
            // only where the next event came at once.
            const size_t m = chains[i].moment;
            const int64_t from = replay.MomentTime(m);
            const int64_t to = m + 1 < replay.MomentCount() ? replay.MomentTime(m + 1) : from + 1;
            for (const int64_t time : {from, (from + to) / 2, to - 1}) {
                if (time < from) continue;
                const size_t landed = replay.MomentAt(time);
                QVERIFY(time >= to ? landed > m : landed == m);
                QVERIFY(replay.Seek(landed, refusal));
                QVERIFY(!replay.game().Resolving);
                QVERIFY(SameGame(replay.game(), live.moments[landed].state));
            }
        }

        const std::vector<Replay::Press>& presses = replay.Presses();
        QCOMPARE(presses.size(), live.keys.size());
        for (size_t i = 0; i < presses.size(); ++i) {
            QCOMPARE(presses[i].key, live.keys[i].key);
            QCOMPARE(presses[i].moment, live.keys[i].moment);
            QVERIFY2(std::abs(presses[i].time - live.keys[i].time) <= 50,
                     qPrintable(QString("key %1: at %2, pressed at %3")
                                    .arg(i)
                                    .arg(presses[i].time)
                                    .arg(live.keys[i].time)));
        }
    }

    // From a moment in play a new game goes on, recorded from there: its
    // recording starts from that state and plays as recorded, a moment of
    // play without the prompt.
    void aGameGoesOnFromAMoment() {
        const LiveGame first = PlayLive(7, false);
        Replay replay;
        RecordingRefusal refusal;
        QVERIFY(replay.Load(first.text, refusal));
        size_t from = replay.MomentCount() / 2;
        while (from > 0 && first.moments[from].state.Idle) --from;
        QVERIFY(replay.Seek(from, refusal));

        FramedHost host;
        Game game(host);
        host.game = &game;
        host.clock = 12'345'678;
        game.Start();
        game.HiNames.fill("Own");
        game.HiScores.fill(0);
        game.recorder.on = true;
        game.GoOnFrom(replay.game());
        QCOMPARE(CheckValue(game), CheckValue(replay.game()));
        QCOMPARE(game.HiNames[0], std::string("Own"));
        QVERIFY(!game.labels.prompt);
        LiveGame practice;
        practice.moments.push_back({game, host.frame, CheckValue(game), 0});
        PlayOn(game, host, practice, 3, false);
        QVERIFY2(!practice.text.empty(), "the game never came to its end");
        QVERIFY(practice.text.find("\nset Idle 0\n") != std::string::npos);

        Replay again;
        QVERIFY2(again.Load(practice.text, refusal), RefusalText(refusal).c_str());
        QCOMPARE(CheckValue(again.game()), practice.moments[0].check);
        QVERIFY(again.Frame() == practice.moments[0].frame);
        QVERIFY2(again.Play(refusal), RefusalText(refusal).c_str());
        QVERIFY(again.Result().AsRecorded(again.header().score));
        QCOMPARE(again.MomentCount(), practice.moments.size());
    }
};

QTEST_GUILESS_MAIN(TestReplayStudy)
#include "test_replay_study.moc"
