// The whole game, its sound written to a file by SDL's disk driver: the
// start cue is in the output from the first buffer the game fills on, sample
// for sample as the mixer renders it.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "records/sound/cues.h"
#include "records/sound/output.h"
#include "records/sound/wave_resources.h"

class TestSoundDisk : public QObject {
    Q_OBJECT

  private slots:
    void start_cue_from_the_first_buffer();
};

void TestSoundDisk::start_cue_from_the_first_buffer() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString raw = dir.filePath("sound.raw");

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "disk");
    env.insert("SDL_DISKAUDIOFILE", raw);
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(dir.path());
    game.start(WISPET_EXE, {});
    QVERIFY(game.waitForStarted());

    // The rise sound and some silence after it.
    const qint64 wanted = 2 * (19205 + 4 * SoundOutput::BufferSamples);
    QElapsedTimer waiting;
    waiting.start();
    while (QFile(raw).size() < wanted + 2 * SoundOutput::BufferSamples &&
           game.state() == QProcess::Running && waiting.elapsed() < 60000)
        QTest::qWait(50);
    const bool ran = game.state() == QProcess::Running;
    game.kill();
    game.waitForFinished();
    QVERIFY2(ran, qPrintable("the game ended: " + game.readAllStandardError()));

    QFile file(raw);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // SDL starts its device's thread paused, and the game lets it play at
    // once; a thread that runs before that (on a slow machine, or under a
    // sanitizer) writes one buffer of silence first.
    const QByteArray silentBuffer(2 * SoundOutput::BufferSamples, '\0');
    if (bytes.startsWith(silentBuffer)) bytes.remove(0, silentBuffer.size());
    QVERIFY(bytes.size() >= wanted);
    std::vector<int16_t> heard(static_cast<size_t>(wanted) / 2);
    std::memcpy(heard.data(), bytes.constData(), heard.size() * 2);

    WaveMix mix;
    CueWaves waves;
    waves.SoundRise = OpenWaveResource(mix, "XR");
    GiveCue(mix, waves, Cue::Start);
    std::vector<int16_t> rendered(heard.size());
    for (size_t at = 0; at < rendered.size(); at += SoundOutput::BufferSamples)
        mix.Render(rendered.data() + at,
                   std::min<size_t>(SoundOutput::BufferSamples, rendered.size() - at));

    const auto diff = std::mismatch(heard.begin(), heard.end(), rendered.begin()).first;
    QVERIFY2(diff == heard.end(),
             qPrintable(QString("first difference at sample %1").arg(diff - heard.begin())));
}

QTEST_GUILESS_MAIN(TestSoundDisk)
#include "test_sound_disk.moc"
