// The sound output. It stops while all is silent and starts again at the
// next cue: what the mixer counts as silent, the PulseAudio stream corked
// and woken on a real server of the test's own, and SDL's device closed,
// its thread gone, and opened again. Without any output, the reason is given.
#include <QDir>
#include <QtTest>
#include <atomic>

#include "records/sound/pulse.h"
#include "records/sound/sdl.h"
#include "records/sound/wave_resources.h"
#include "support/private_pulse.h"

class TestSoundOutput : public QObject {
    Q_OBJECT

  private slots:
    void mixer_silent_data();
    void mixer_silent();
    void corks_when_silent_and_wakes_on_a_cue();
    void sdl_closes_when_silent_and_opens_on_a_cue();
    void no_output_gives_the_reason_data();
    void no_output_gives_the_reason();
};

void TestSoundOutput::mixer_silent_data() {
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("flush");
    QTest::addColumn<int>("rendered");
    QTest::addColumn<bool>("silent");
    const int land = 3581;  // samples of "XS"
    QTest::newRow("nothing played") << false << false << 0 << true;
    QTest::newRow("sounding") << true << false << 0 << false;
    QTest::newRow("near its end") << true << false << land - 1 << false;
    QTest::newRow("heard to its end") << true << false << land << true;
    // Flushed, the queue is empty, but what was mixed ahead still sounds.
    QTest::newRow("flushed, mixed ahead") << true << true << 0 << false;
    QTest::newRow("flushed, heard") << true << true << land << true;
}

void TestSoundOutput::mixer_silent() {
    QFETCH(bool, play);
    QFETCH(bool, flush);
    QFETCH(int, rendered);
    QFETCH(bool, silent);
    WaveMix mix;
    const WaveHandle wave = OpenWaveResource(mix, "XS");
    int plays = -1;  // called once when set
    mix.SetListener([&] { ++plays; });
    if (play) mix.Play(0, wave, WaveMix::StartAtOnce);
    if (flush) mix.FlushChannel(0);
    std::vector<int16_t> out(static_cast<size_t>(rendered));
    mix.Render(out.data(), out.size());
    QCOMPARE(mix.Silent(), silent);
    QCOMPARE(plays, play ? 1 : 0);
}

void TestSoundOutput::corks_when_silent_and_wakes_on_a_cue() {
    PrivatePulse pulse;
    QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
    WaveMix mix;
    const WaveHandle rise = OpenWaveResource(mix, "XR");
    std::string why;
    const std::unique_ptr<SoundOutput> output = OpenPulseOutput(mix, why);
    QVERIFY2(output, why.c_str());

    // Nothing to play: the stream stops.
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);
    QVERIFY(pulse.Record());

    // Two rises, the second behind the first: the stream starts again and
    // stops only once both have been heard.
    mix.Play(3, rise, WaveMix::StartAtOnce);
    mix.Play(3, rise, WaveMix::StartAtOnce);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(pulse.StreamCorked(), 10000);

    const std::vector<int16_t> heard = pulse.Recorded();
    const std::vector<int16_t> wave = WaveSamples("XR");
    const std::vector<Sounding> sounds = Soundings(heard);
    QCOMPARE(sounds.size(), size_t(1));
    std::vector<int16_t> both = wave;
    both.insert(both.end(), wave.begin(), wave.end());
    QVERIFY2(MatchThrough(heard, sounds[0], wave) > 0.9, "the first rise is not heard");
    QVERIFY2(MatchThrough(heard, sounds[0], both) > 0.9, "the second rise is not heard in full");
}

namespace {

// Whether this process runs one of SDL's audio threads.
bool SdlAudioThread() {
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) return true;
    }
    return false;
}

}  // namespace

void TestSoundOutput::sdl_closes_when_silent_and_opens_on_a_cue() {
    qputenv("SDL_AUDIODRIVER", "dummy");
    WaveMix mix;
    const WaveHandle land = OpenWaveResource(mix, "XS");
    auto feed = std::make_shared<SdlFeed>(mix);
    SdlOutput output(feed);
    output.FollowOnOff();
    QTRY_VERIFY(SdlAudioThread());
    for (int i = 0; i < 2; ++i) {
        // A second of silence: closed, and SDL's thread gone with it.
        QTRY_VERIFY_WITH_TIMEOUT(!output.Open(), 5000);
        QTRY_VERIFY(!SdlAudioThread());
        QTest::qWait(200);
        QVERIFY(!output.Open());
        mix.Play(0, land, WaveMix::StartAtOnce);
        QTRY_VERIFY_WITH_TIMEOUT(output.Open(), 5000);
        QTRY_VERIFY(SdlAudioThread());
    }
    // Off: closed at once, and a play given meanwhile opens nothing.
    mix.SetOn(false);
    QTRY_VERIFY_WITH_TIMEOUT(!output.Open(), 1000);
    mix.Play(0, land, WaveMix::StartAtOnce);
    QTest::qWait(200);
    QVERIFY(!output.Open());
    mix.SetOn(true);
    mix.Play(0, land, WaveMix::StartAtOnce);
    QTRY_VERIFY_WITH_TIMEOUT(output.Open(), 5000);
}

void TestSoundOutput::no_output_gives_the_reason_data() {
    QTest::addColumn<QByteArray>("driver");  // SDL_AUDIODRIVER, or none
    QTest::addColumn<QString>("reason");
    QTest::newRow("an SDL driver that does not exist")
        << QByteArray("nosuchdriver") << "nosuchdriver";
    // SDL then tries every driver it has: it finds none only on a machine
    // without sound, as the test machine is.
    QTest::newRow("no PulseAudio server, and SDL finds no device") << QByteArray() << "";
}

void TestSoundOutput::no_output_gives_the_reason() {
    QFETCH(QByteArray, driver);
    QFETCH(QString, reason);
    if (driver.isEmpty()) {
        QFile cards("/proc/asound/cards");
        if (cards.open(QIODevice::ReadOnly) && !cards.readAll().contains("no soundcards"))
            QSKIP("this machine has a sound card");
        qunsetenv("SDL_AUDIODRIVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    } else {
        qputenv("SDL_AUDIODRIVER", driver);
    }
    WaveMix mix;
    std::atomic<bool> told = false;
    SoundDevice device(mix, [&] { told = true; });
    QTRY_VERIFY_WITH_TIMEOUT(told, 10000);
    const QString why = QString::fromStdString(device.NoOutputReason());
    QVERIFY2(why.startsWith("Cannot open the sound output: "), qPrintable(why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    QVERIFY2(why.contains("SDL_AUDIODRIVER=dummy"), qPrintable(why));
}

QTEST_MAIN(TestSoundOutput)
#include "test_sound_output.moc"
