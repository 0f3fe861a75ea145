// The real main window playing through a real PulseAudio server of the
// test's own: the start cue, a landing, a clear and a rise, and a landing
// after a long silence, each heard on the server's monitor.
#include <QApplication>
#include <QtTest>

#include "app/u1.h"
#include "private_pulse.h"
#include "scratch_mainform.h"

namespace {

void ClearWell(Game& game) {
    for (int r = Board::FirstRow; r <= Board::BottomVisibleRow; ++r)
        for (int c = 0; c < Board::Columns; ++c) game.board.set(c, r, Empty);
}

// PieceA alone, one step above the floor of column 2.
void LoneLanding(Game& game, int32_t color) {
    game.PieceA = {32, 189, color, true};
    game.PieceB.Falling = false;
    game.StepPair();
}

}  // namespace

class TestSoundPulse : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cues_are_heard();
};

void TestSoundPulse::cues_are_heard() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    QVERIFY(pulse.Record());

    ScratchMainform w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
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
    const std::vector<int16_t> land = WaveSamples("XS");
    const std::vector<int16_t> clear = WaveSamples("XD");
    const std::vector<int16_t> rise = WaveSamples("XR");
    const std::vector<Sounding> sounds = Soundings(heard);
    QCOMPARE(sounds.size(), size_t(5));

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
        const double scores[] = {Match(heard, sounds[i], land), Match(heard, sounds[i], clear),
                                 Match(heard, sounds[i], rise)};
        const bool wanted[] = {e.land, e.clear, e.rise};
        for (int k = 0; k < 3; ++k) {
            const bool ok = wanted[k] ? scores[k] >= 0.6 : scores[k] < 0.3;
            QVERIFY2(ok, qPrintable(QString("%1: match of %2 is %3")
                                        .arg(e.what, QStringList{"XS", "XD", "XR"}[k])
                                        .arg(scores[k])));
        }
    }
}

QTEST_MAIN(TestSoundPulse)
#include "test_sound_pulse.moc"
