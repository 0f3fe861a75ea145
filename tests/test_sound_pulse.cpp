// The real main window playing through a real PulseAudio server of the
// test's own: the start cue, a landing, a clear and a rise, and a landing
// after a long silence, each heard on the server's monitor. The sound
// switched off and on with M.
#include <QApplication>
#include <QtTest>

#include "support/private_pulse.h"
#include "support/scratch_mainform.h"
#include "support/window_play.h"

class TestSoundPulse : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cues_are_heard();
    void sound_off_and_on();
    void sound_off_before_the_output_opens();
};

void TestSoundPulse::cues_are_heard() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    QVERIFY(pulse.Record());

    ScratchMainform w;
    QVERIFY(w.Shown());
    Game& game = w.game;
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamPlaying(), 10000);
    QTest::qWait(1200);  // the start cue, to its end

    ClearWell(game);
    LoneLanding(game, 0);
    QTest::qWait(500);

    ClearWell(game);
    game.board.set(0, 12, 1);
    game.board.set(1, 12, 1);
    LoneLanding(game, 1);  // the third of colour 1: landing and clear
    QTest::qWait(500);

    QVERIFY(!game.RaiseFloor());
    QTest::qWait(1200);

    // Long enough for the output to stop; the next cue starts it again.
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);
    ClearWell(game);
    LoneLanding(game, 2);
    QTest::qWait(500);

    const std::vector<int16_t> heard = pulse.Recorded();
    const std::vector<Sounding> sounds = Soundings(heard);
    QVERIFY2(sounds.size() == 5, qPrintable(Describe(heard, sounds)));

    // Heard: at least 0.6 (a clear comes with the landing that made it,
    // which alone brings it to 0.71); absent: below 0.3.
    struct Expected {
        const char* what;
        bool land, clear, rise;
    };
    const Expected expected[] = {{"start cue", false, false, true},
                                 {"landing", true, false, false},
                                 {"landing and clear", true, true, false},
                                 {"rise", false, false, true},
                                 {"landing after a silence", true, false, false}};
    for (size_t i = 0; i < sounds.size(); ++i) {
        const Expected& e = expected[i];
        const Heard h = Matches(heard, sounds[i]);
        const double whole[] = {h.land, h.clear, h.rise};
        const bool wanted[] = {e.land, e.clear, e.rise};
        for (int k = 0; k < 3; ++k) {
            const QString wave = QStringList{"XS", "XD", "XR"}[k];
            // Piece by piece where it should be heard: a busy machine's
            // server may run dry for a moment inside a sound.
            const double score =
                wanted[k] ? MatchThrough(heard, sounds[i], WaveSamples(wave)) : whole[k];
            const bool ok = wanted[k] ? score >= 0.6 : score < 0.3;
            QVERIFY2(ok, qPrintable(QString("%1: match of %2 is %3").arg(e.what, wave).arg(score)));
        }
    }
}

// M switches the sound off: the stream stops at once, cutting a rise, and
// cues given meanwhile are dropped; M again: nothing of them is heard,
// the next cue is.
void TestSoundPulse::sound_off_and_on() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    ScratchMainform w;
    QVERIFY(w.Shown());
    Game& game = w.game;
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);  // the start cue has ended
    QVERIFY(pulse.Record());

    QVERIFY(!game.RaiseFloor());
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamPlaying(), 5000);
    QTest::qWait(300);
    QTest::keyClick(&w, Qt::Key_M);
    QVERIFY(!w.SoundOn());
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 300);  // not after the rise and a second

    const long long before = SoundThreadWakeups();
    for (int i = 0; i < 3; ++i) {
        ClearWell(game);
        LoneLanding(game, 1);
        QVERIFY(!game.RaiseFloor());  // queued behind each other, were the sound on
        QTest::qWait(300);
    }
    const long long wakeups = SoundThreadWakeups() - before;
    QVERIFY2(wakeups <= 2, qPrintable(QString("%1 sound wakeups while off").arg(wakeups)));
    QVERIFY(pulse.StreamCorked());

    QTest::keyClick(&w, Qt::Key_M);
    QVERIFY(w.SoundOn());
    QTest::qWait(1000);
    QVERIFY2(pulse.StreamCorked(), "switched on, the stream started with no cue");
    ClearWell(game);
    LoneLanding(game, 0);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamPlaying(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);

    const std::vector<int16_t> heard = pulse.Recorded();
    const std::vector<Sounding> sounds = Soundings(heard);
    QVERIFY2(sounds.size() == 2, qPrintable(Describe(heard, sounds)));
    const double riseHeard = double(sounds[0].end - sounds[0].begin) / WaveMix::SampleRate;
    QVERIFY2(riseHeard > 0.2 && riseHeard < 0.6,
             qPrintable(QString("%1 s of the rise heard").arg(riseHeard)));
    QVERIFY2(LandingHeard(heard, sounds[1]), qPrintable(Describe(heard, sounds)));
}

// Switched off before the output opens (an option remembered from the last
// run): the start cue is not heard, and the stream never plays.
void TestSoundPulse::sound_off_before_the_output_opens() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    QVERIFY(pulse.Record());
    ScratchMainform w;
    w.SetSoundOn(false);
    QVERIFY(w.Shown());
    QTRY_VERIFY_WITH_TIMEOUT(pulse.HasStream(), 10000);
    QVERIFY(pulse.StreamCorked());
    w.PlayCue(Cue::Rise);
    QTest::qWait(1000);
    QVERIFY(pulse.StreamCorked());
    QCOMPARE(Soundings(pulse.Recorded()).size(), size_t(0));
}

QTEST_MAIN(TestSoundPulse)
#include "test_sound_pulse.moc"
