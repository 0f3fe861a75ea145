// The game's sound server failing under it. The real main window on a
// PulseAudio server of the test's own: the server killed and started again,
// or stopped as a hung one. The window's thread never waits for it, the game
// plays on silently, and the next cue is heard on the server's monitor once
// a server answers. The real game under a private X server, its sound server
// hung from before it starts to after it ends: its window answers all the
// same. With no sound output at all, a box says why and the game ends with
// status 1.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "support/game_copy.h"
#include "support/private_pulse.h"
#include "support/scratch_mainform.h"
#include "support/window_play.h"

class TestSoundServer : public QObject {
    Q_OBJECT

    PrivateDisplay display_;

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        if (display_.name().isEmpty()) QFAIL("Xvfb did not start");
    }

    void server_restarted_data();
    void server_restarted();
    void hung_server();

    // The real game.
    void game_answers_with_a_hung_server() {
        PrivatePulse pulse;
        QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
        pulse.Stop();
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        game.SetEnv("SDL_AUDIODRIVER", "");  // the server, as on a desktop
        QVERIFY(game.Start());
        game.Keys(game.mainWindow(), {"Return", "Left", "Left", "Down"});
        QTest::qWait(2000);
        QCOMPARE(game.Windows().size(), 1);  // no box

        QElapsedTimer closing;
        closing.start();
        game.ClickClose();
        QCOMPARE(game.WaitForExit(5000), 0);
        qInfo("closed %lld ms after the click", closing.elapsed());
        QVERIFY2(closing.elapsed() < 3000, "the close waited for the sound server");
        QVERIFY(QFile::exists(game.iniPath()));
    }

    void no_output_at_all_data() {
        QTest::addColumn<QString>("driver");  // SDL_AUDIODRIVER, empty for none
        QTest::addColumn<QString>("server");  // PULSE_SERVER
        QTest::newRow("an SDL driver that does not exist") << "nosuchdriver"
                                                           << "";
        // SDL then tries every driver it has: it finds none only on a
        // machine without sound, as the test machine is.
        QTest::newRow("no server, and SDL finds no device") << ""
                                                            << "unix:/nonexistent/native";
    }
    void no_output_at_all() {
        QFETCH(QString, driver);
        QFETCH(QString, server);
        QFile cards("/proc/asound/cards");
        if (driver.isEmpty() && cards.open(QIODevice::ReadOnly) &&
            !cards.readAll().contains("no soundcards"))
            QSKIP("this machine has a sound card");
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        game.SetEnv("SDL_AUDIODRIVER", driver);
        game.SetEnv("PULSE_SERVER", server);
        QVERIFY(game.Start());
        const QString box = game.WaitForAnotherWindow(10000);
        QVERIFY2(!box.isEmpty(), "no box came");
        game.Keys(box, {"Return"});
        QCOMPARE(game.WaitForExit(5000), 1);
    }
};

void TestSoundServer::server_restarted_data() {
    QTest::addColumn<bool>("sounding");
    QTest::newRow("while a rise sounds") << true;
    QTest::newRow("while the stream is corked") << false;
}

// The server killed under the window and a new one started on the same
// socket, as a desktop's sound server restarts: no server meanwhile is
// silence, and the first cue after the restart is heard on the new server.
void TestSoundServer::server_restarted() {
    QFETCH(bool, sounding);
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    ScratchMainform w;
    QVERIFY(w.Shown());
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
        QVERIFY2(cue.elapsed() < AnswersWithin,
                 qPrintable(QString("a cue took %1 ms").arg(cue.elapsed())));
        QTest::qWait(300);
    }
    const long long before = SoundThreadWakeups();
    QVERIFY(LongestStall(1000) < AnswersWithin);
    const long long wakeups = SoundThreadWakeups() - before;
    QVERIFY2(wakeups <= 2, qPrintable(QString("%1 sound wakeups in a silent second").arg(wakeups)));

    QVERIFY2(pulse.Restart(), "the new server did not start");
    QVERIFY(pulse.Record());
    QVERIFY(!pulse.HasStream());  // nothing connects before a cue asks for it
    ClearWell(game);
    LoneLanding(game, 0);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.HasStream(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);  // heard to its end, then silence

    const std::vector<int16_t> heard = pulse.Recorded();
    const std::vector<Sounding> sounds = Soundings(heard);
    QVERIFY2(sounds.size() == 1, qPrintable(Describe(heard, sounds)));
    QVERIFY2(LandingHeard(heard, sounds[0]), qPrintable(Describe(heard, sounds)));
}

// A server that takes connections but does not answer, when the window
// opens its output and later mid-game: the window's thread never waits for
// it, the game plays on silently, and once the server goes on, the next cue
// is heard and nothing of what was given meanwhile.
void TestSoundServer::hung_server() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    QVERIFY(pulse.Record());  // connected before the server stops, it hears all it plays after
    pulse.Stop();

    ScratchMainform w;
    Game& game = w.game;
    QVERIFY(w.Shown());
    int ticks = 0;
    connect(&w.Timer1, &QTimer::timeout, [&] { ++ticks; });
    qint64 stall = LongestStall(1500);
    for (int i = 0; i < 3; ++i) {
        w.PlayCue(Cue::LandA);
        stall = std::max(stall, LongestStall(300));
    }
    qInfo("the server stopped: the window's thread answered within %lld ms, %d ticks in 2.4 s",
          stall, ticks);
    QVERIFY2(stall < AnswersWithin,
             qPrintable(QString("the window's thread stalled %1 ms").arg(stall)));
    QVERIFY2(ticks >= 15, qPrintable(QString("%1 ticks").arg(ticks)));

    pulse.Continue();
    QTRY_VERIFY_WITH_TIMEOUT(pulse.HasStream(), 5000);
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
    qInfo("stopped again: answered within %lld ms", stall);
    QVERIFY2(stall < AnswersWithin,
             qPrintable(QString("the window's thread stalled %1 ms").arg(stall)));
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
    for (const Sounding& landing : {sounds.front(), sounds.back()})
        QVERIFY2(LandingHeard(heard, landing), qPrintable(Describe(heard, sounds)));
    size_t riseHeard = 0;
    for (size_t i = 1; i + 1 < sounds.size(); ++i) {
        QVERIFY2(Matches(heard, sounds[i]).land < 0.3, qPrintable(Describe(heard, sounds)));
        riseHeard += sounds[i].end - sounds[i].begin;
    }
    QVERIFY2(riseHeard < WaveMix::SampleRate / 4, qPrintable(Describe(heard, sounds)));
}

QTEST_MAIN(TestSoundServer)
#include "test_sound_server.moc"
