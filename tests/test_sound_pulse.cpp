// The real main window playing through a real PulseAudio server of the
// test's own: the start cue, a landing, a clear and a rise, and a landing
// after a long silence, each heard on the server's monitor. The server
// killed and started again, or stopped as a hung one, under the running
// window: the window's thread never waits for it, and the next cue is heard
// once a server answers. The sound switched off and on with M.
#include <QApplication>
#include <QtTest>

#include "app/u1.h"
#include "private_pulse.h"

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

// Runs the window's thread for `ms`; gives the longest it went without
// running a 5 ms timer.
qint64 LongestStall(int ms) {
    QElapsedTimer clock, since;
    clock.start();
    since.start();
    qint64 longest = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { longest = std::max(longest, since.restart()); });
    timer.start(5);
    while (clock.elapsed() < ms) QTest::qWait(5);
    return std::max(longest, since.elapsed());
}

// What is heard of each wave in one sounding: the match of XS, XD and XR.
struct Heard {
    double land, clear, rise;
};

Heard Matches(const std::vector<int16_t>& heard, Sounding at) {
    return {Match(heard, at, WaveSamples("XS")), Match(heard, at, WaveSamples("XD")),
            Match(heard, at, WaveSamples("XR"))};
}

// Each sounding, where it is and what it matches, for a failure's message.
QString Describe(const std::vector<int16_t>& heard, const std::vector<Sounding>& sounds) {
    QString text;
    for (const Sounding& at : sounds) {
        const Heard h = Matches(heard, at);
        text += QString("\n  %1-%2 s: XS %3, XD %4, XR %5")
                    .arg(double(at.begin) / WaveMix::SampleRate, 0, 'f', 3)
                    .arg(double(at.end) / WaveMix::SampleRate, 0, 'f', 3)
                    .arg(h.land, 0, 'f', 2)
                    .arg(h.clear, 0, 'f', 2)
                    .arg(h.rise, 0, 'f', 2);
    }
    return text;
}

// The window's main stream on the server, once it exists.
bool HasStream(PrivatePulse& pulse) {
    return pulse.Pactl({"list", "sink-inputs"}).contains("application.name = \"Wispet\"");
}

}  // namespace

class TestSoundPulse : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cues_are_heard();
    void server_restarted_data();
    void server_restarted();
    void hung_server();
    void sound_off_and_on();
    void sound_off_before_the_output_opens();
};

void TestSoundPulse::cues_are_heard() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    QVERIFY(pulse.Record());

    Tmainform w;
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
        const double scores[] = {h.land, h.clear, h.rise};
        const bool wanted[] = {e.land, e.clear, e.rise};
        for (int k = 0; k < 3; ++k) {
            const bool ok = wanted[k] ? scores[k] >= 0.6 : scores[k] < 0.3;
            QVERIFY2(ok, qPrintable(QString("%1: match of %2 is %3")
                                        .arg(e.what, QStringList{"XS", "XD", "XR"}[k])
                                        .arg(scores[k])));
        }
    }
}

void TestSoundPulse::server_restarted_data() {
    QTest::addColumn<bool>("sounding");
    QTest::newRow("while a rise sounds") << true;
    QTest::newRow("while the stream is corked") << false;
}

// The server killed under the window and a new one started on the same
// socket, as a desktop's sound server restarts: no server meanwhile is
// silence, and the first cue after the restart is heard on the new server.
void TestSoundPulse::server_restarted() {
    QFETCH(bool, sounding);
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    Tmainform w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Game& game = w.game;
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamPlaying(), 10000);
    if (sounding) {
        QVERIFY(!game.RaiseFloor());
        QTest::qWait(200);
        QVERIFY(pulse.StreamPlaying());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);
    }
    pulse.Kill();

    // No server: cues are silent, the window's thread does not wait, and
    // nothing wakes for sound between the cues.
    QElapsedTimer cue;
    for (int i = 0; i < 3; ++i) {
        ClearWell(game);
        cue.start();
        w.PlayCue(Cue::LandA);
        w.PlayCue(Cue::Rise);
        QVERIFY2(cue.elapsed() < 50, qPrintable(QString("a cue took %1 ms").arg(cue.elapsed())));
        QTest::qWait(300);
    }
    const long long before = SoundThreadWakeups();
    QVERIFY(LongestStall(1000) < 100);
    const long long wakeups = SoundThreadWakeups() - before;
    QVERIFY2(wakeups <= 2, qPrintable(QString("%1 sound wakeups in a silent second").arg(wakeups)));

    QVERIFY2(pulse.Restart(), "the new server did not start");
    QVERIFY(pulse.Record());
    QVERIFY(!HasStream(pulse));  // nothing connects before a cue asks for it
    ClearWell(game);
    LoneLanding(game, 0);
    QTRY_VERIFY_WITH_TIMEOUT(HasStream(pulse), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);  // heard to its end, then silence

    const std::vector<int16_t> heard = pulse.Recorded();
    const std::vector<Sounding> sounds = Soundings(heard);
    QVERIFY2(sounds.size() == 1, qPrintable(Describe(heard, sounds)));
    const Heard h = Matches(heard, sounds[0]);
    QVERIFY2(h.land >= 0.6 && h.rise < 0.3,
             qPrintable(QString("landing %1, rise %2").arg(h.land).arg(h.rise)));
}

// A server that takes connections but does not answer, when the window
// opens its output and later mid-game: the window's thread never waits for
// it, the game plays on silently, and once the server goes on, the next cue
// is heard and nothing of what was given meanwhile.
void TestSoundPulse::hung_server() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    QVERIFY(pulse.Record());  // connected before the server stops, it hears all it plays after
    pulse.Stop();

    Tmainform w;
    Game& game = w.game;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int tagAtShow = game.Tag;
    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY2(!game.Idle, "Return did not start a game");
    qint64 stall = LongestStall(1500);
    for (int i = 0; i < 3; ++i) {
        w.PlayCue(Cue::LandA);
        stall = std::max(stall, LongestStall(300));
    }
    QVERIFY2(stall < 100, qPrintable(QString("the window's thread stalled %1 ms").arg(stall)));
    QVERIFY2(game.Tag - tagAtShow >= 15, qPrintable(QString("%1 ticks").arg(game.Tag - tagAtShow)));

    pulse.Continue();
    QTRY_VERIFY_WITH_TIMEOUT(HasStream(pulse), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);
    ClearWell(game);
    LoneLanding(game, 0);
    QTest::qWait(400);

    // Hung again while the stream plays a rise, and a cue meanwhile.
    QVERIFY(!game.RaiseFloor());
    QTest::qWait(100);
    pulse.Stop();
    w.PlayCue(Cue::LandB);
    stall = LongestStall(1500);
    QVERIFY2(stall < 100, qPrintable(QString("the window's thread stalled %1 ms").arg(stall)));
    pulse.Continue();
    QTest::qWait(500);
    ClearWell(game);
    LoneLanding(game, 0);
    QTest::qWait(400);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);

    // Heard: the landing after the server went on; the start of the rise
    // (and what of it the server held when it stopped); the landing after it
    // went on again. No start cue, and nothing given while it was stopped.
    const std::vector<int16_t> heard = pulse.Recorded();
    const std::vector<Sounding> sounds = Soundings(heard);
    QVERIFY2(sounds.size() >= 3, qPrintable(Describe(heard, sounds)));
    for (const Sounding& landing : {sounds.front(), sounds.back()}) {
        const Heard h = Matches(heard, landing);
        QVERIFY2(h.land >= 0.6 && h.rise < 0.3, qPrintable(Describe(heard, sounds)));
    }
    size_t riseHeard = 0;
    for (size_t i = 1; i + 1 < sounds.size(); ++i) {
        QVERIFY2(Matches(heard, sounds[i]).land < 0.3, qPrintable(Describe(heard, sounds)));
        riseHeard += sounds[i].end - sounds[i].begin;
    }
    QVERIFY2(riseHeard < WaveMix::SampleRate / 4, qPrintable(Describe(heard, sounds)));
}

// M switches the sound off: the stream stops at once, cutting a rise, and
// cues given meanwhile are dropped; M again: nothing of them is heard,
// the next cue is.
void TestSoundPulse::sound_off_and_on() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    Tmainform w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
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
    const Heard h = Matches(heard, sounds[1]);
    QVERIFY2(h.land >= 0.6 && h.rise < 0.3,
             qPrintable(QString("landing %1, rise %2").arg(h.land).arg(h.rise)));
}

// Switched off before the output opens (an option remembered from the last
// run): the start cue is not heard, and the stream never plays.
void TestSoundPulse::sound_off_before_the_output_opens() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    QVERIFY(pulse.Record());
    Tmainform w;
    w.SetSoundOn(false);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(HasStream(pulse), 10000);
    QVERIFY(pulse.StreamCorked());
    w.PlayCue(Cue::Rise);
    QTest::qWait(1000);
    QVERIFY(pulse.StreamCorked());
    QCOMPARE(Soundings(pulse.Recorded()).size(), size_t(0));
}

QTEST_MAIN(TestSoundPulse)
#include "test_sound_pulse.moc"
