// The mixer rendered offline, sample by sample, as the output device would
// pull it: the cues as they are heard, the mixer's own operations, and the
// waves it accepts.
#include <QFile>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "records/sound/cues.h"
#include "records/sound/output.h"
#include "records/sound/wave_resources.h"
#include "support/wave_samples.h"

namespace {

uint32_t Read32(const QByteArray& b, int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
}

QByteArray Le(uint32_t value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>(value >> (8 * i) & 0xff));
    return out;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
    QByteArray out = QByteArray(id, 4) + Le(body.size(), 4) + body;
    if (body.size() & 1) out.append('\0');
    return out;
}

QByteArray Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) +
           Le(bits, 2);
}

QByteArray Riff(const QByteArray& chunks) {
    return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

QByteArray Samples16(std::initializer_list<int16_t> samples) {
    QByteArray out;
    for (int16_t s : samples) out += Le(static_cast<uint16_t>(s), 2);
    return out;
}

// Renders the mixer up to a position in device-sized buffers.
void RenderTo(WaveMix& mix, std::vector<int16_t>& out, size_t end) {
    while (out.size() < end) {
        const size_t count = std::min<size_t>(SoundOutput::BufferSamples, end - out.size());
        const size_t at = out.size();
        out.resize(at + count);
        mix.Render(out.data() + at, count);
    }
}

// What should be heard: each wave from its start to its end or to where it is cut.
std::vector<int16_t> Expected(const QString& heard,
                              const std::map<QString, std::vector<int16_t>>& waves, size_t length) {
    std::vector<int32_t> sum(length, 0);
    for (const QString& item : heard.split(' ', Qt::SkipEmptyParts)) {
        const QStringList nameAt = item.split('@');
        const QStringList range = nameAt[1].split('-');
        const auto& samples = waves.at(nameAt[0]);
        const size_t start = range[0].toULongLong();
        const size_t end = range.size() > 1 ? range[1].toULongLong() : start + samples.size();
        for (size_t t = start; t < end && t < length; ++t) sum[t] += samples[t - start];
    }
    std::vector<int16_t> out(length);
    for (size_t t = 0; t < length; ++t)
        out[t] = static_cast<int16_t>(std::clamp<int32_t>(sum[t], INT16_MIN, INT16_MAX));
    return out;
}

size_t FirstDifference(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
}

}  // namespace

class TestMixer : public QObject {
    Q_OBJECT

  private slots:
    void heard_data();
    void heard();
    void waves_data();
    void waves();
    void converts_data();
    void converts();
    void rejects_data();
    void rejects();
    void rejects_bad_calls();
    void cues_while_another_thread_renders();
};

// steps: "<sample> cue <Cue>", "<sample> play <channel> <wave> <options>",
// "<sample> flush <channel>", "<sample> free <wave>", "<sample> off",
// "<sample> on", "<sample> drop", each when the output has reached that sample. heard:
// "<wave>@<start>" or "<wave>@<start>-<cut>".
void TestMixer::heard_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("heard");

    QTest::newRow("start cue: the rise sound at once") << "0 cue Start"
                                                       << "XR@0";
    QTest::newRow("start cue later: still at once") << "1000 cue Start"
                                                    << "XR@1000";
    QTest::newRow("both landings together") << "2048 cue LandA; 2048 cue LandB"
                                            << "XS@2048 XS@2048";
    QTest::newRow("a landing cuts the one before on its channel") << "0 cue LandA; 1500 cue LandA"
                                                                  << "XS@0-1500 XS@1500";
    QTest::newRow("...and leaves the other channel alone")
        << "0 cue LandA; 0 cue LandB; 1500 cue LandA"
        << "XS@0-1500 XS@0 XS@1500";
    QTest::newRow("two rises 453 ms apart: gapless") << "0 cue Rise; 10000 cue Rise"
                                                     << "XR@0 XR@19205";
    QTest::newRow("two rises 862 ms apart: gapless") << "0 cue Rise; 19000 cue Rise"
                                                     << "XR@0 XR@19205";
    QTest::newRow("a rise after the last has ended: at once") << "0 cue Rise; 19712 cue Rise"
                                                              << "XR@0 XR@19712";
    QTest::newRow("the clear cue heard in full despite its flush") << "0 cue Clear"
                                                                   << "XD@0";
    QTest::newRow("a chain: each clear at once, after the 600 ms pause")
        << "0 cue Clear; 13230 cue Clear; 26460 cue Clear"
        << "XD@0 XD@13230 XD@26460";
    QTest::newRow("landings and clear together") << "0 cue LandA; 0 cue LandB; 0 cue Clear"
                                                 << "XS@0 XS@0 XD@0";
    QTest::newRow("flush without remix keeps what was mixed") << "0 play 3 XR 4; 1024 flush 3"
                                                              << "XR@0-12049";
    QTest::newRow("...until the output is mixed again")
        << "0 play 3 XR 4; 1024 flush 3; 4096 play 0 XS 4"
        << "XR@0-4096 XS@4096";
    QTest::newRow("free removes every queued play, keeps what was mixed")
        << "0 play 3 XR 4; 0 play 3 XR 4; 0 play 0 XS 4; 512 free XR"
        << "XR@0-11537 XS@0";
    QTest::newRow("option 1 clears the queue first")
        << "0 play 3 XR 4; 0 play 3 XR 4; 512 play 3 XS 5"
        << "XR@0-512 XS@512";
    QTest::newRow("without option 4: behind what is mixed already") << "512 play 3 XS 0"
                                                                    << "XS@11537";
    QTest::newRow("switched off: silent at once") << "0 cue Rise; 0 cue LandA; 1000 off"
                                                  << "XR@0-1000 XS@0-1000";
    QTest::newRow("cues while off are dropped: switched on, none of them is heard")
        << "0 off; 100 cue Rise; 100 cue LandA; 200 cue Rise; 300 cue Clear; 5000 on; 6000 cue "
           "LandA"
        << "XS@6000";
    QTest::newRow("a rise after switching on: at once, behind nothing")
        << "0 cue Rise; 1000 off; 1000 cue Rise; 2000 on; 2000 cue Rise"
        << "XR@0-1000 XR@2000";
    QTest::newRow("dropped: silent at once, and the next cue is taken")
        << "0 cue Rise; 0 cue LandB; 1000 drop; 1000 cue LandA"
        << "XR@0-1000 XS@0-1000 XS@1000";
}

void TestMixer::heard() {
    QFETCH(QString, steps);
    QFETCH(QString, heard);

    WaveMix mix;
    const CueWaves cues = OpenCueWaves(mix, [](const std::string& why) { QFAIL(why.c_str()); });
    const std::map<QString, WaveHandle> byName{
        {"XS", cues.SoundLandA}, {"XD", cues.SoundClear}, {"XR", cues.SoundRise}};
    const std::map<QString, std::vector<int16_t>> samples{
        {"XS", WaveSamples("XS")}, {"XD", WaveSamples("XD")}, {"XR", WaveSamples("XR")}};
    const std::map<QString, Cue> cueNames{{"Start", Cue::Start},
                                          {"LandA", Cue::LandA},
                                          {"LandB", Cue::LandB},
                                          {"Clear", Cue::Clear},
                                          {"Rise", Cue::Rise}};

    std::vector<int16_t> out;
    for (const QString& step : steps.split(';')) {
        const QStringList w = step.split(' ', Qt::SkipEmptyParts);
        RenderTo(mix, out, w[0].toULongLong());
        if (w[1] == "cue") GiveCue(mix, cues, cueNames.at(w[2]));
        if (w[1] == "play") mix.Play(w[2].toInt(), byName.at(w[3]), w[4].toUInt());
        if (w[1] == "flush") mix.FlushChannel(w[2].toInt());
        if (w[1] == "free") mix.FreeWave(byName.at(w[2]));
        if (w[1] == "off" || w[1] == "on") mix.SetOn(w[1] == "on");
        if (w[1] == "drop") mix.Drop();
    }
    const size_t length = out.size() + 3 * 19205;
    RenderTo(mix, out, length);

    const auto expected = Expected(heard, samples, length);
    const size_t at = FirstDifference(out, expected);
    QVERIFY2(at == length, qPrintable(QString("first difference at sample %1: %2, expected %3")
                                          .arg(at)
                                          .arg(out[std::min(at, length - 1)])
                                          .arg(expected[std::min(at, length - 1)])));
}

// The program's own waves: plain 44-byte headers, mono 16-bit 22,050 Hz,
// their exact lengths, and silent at both ends so they do not click.
void TestMixer::waves_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataBytes");
    QTest::newRow("XS landing") << "XS" << 7162;
    QTest::newRow("XD clear") << "XD" << 11586;
    QTest::newRow("XR rise") << "XR" << 38410;
}

void TestMixer::waves() {
    QFETCH(QString, name);
    QFETCH(int, dataBytes);

    QFile file(":/waves/" + name + ".wav");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 44 + dataBytes);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(Read32(bytes, 4), uint32_t(36 + dataBytes));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(bytes.mid(16, 20), Le(16, 4) + Format(1, 1, 22050, 16));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(Read32(bytes, 40), uint32_t(dataBytes));

    const auto samples = WaveSamples(name);
    QVERIFY(std::abs(samples.front()) <= 16);
    QVERIFY(std::abs(samples.back()) <= 16);
    const int peak = std::abs(*std::max_element(
        samples.begin(), samples.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
    QVERIFY(peak > 8000);  // it is not silent

    WaveMix mix;
    QCOMPARE(OpenWaveResource(mix, name)->samples, samples);
}

void TestMixer::converts_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("heard");

    QTest::newRow("8-bit mono") << Riff(Chunk("fmt ", Format(1, 1, 22050, 8)) +
                                        Chunk("data", QByteArray("\x00\x80\xff\x40", 4)))
                                << QList<int>{-32768, 0, 32512, -16384};
    QTest::newRow("16-bit stereo, channels averaged")
        << Riff(Chunk("fmt ", Format(1, 2, 22050, 16)) +
                Chunk("data", Samples16({1000, 3000, -200, -400})))
        << QList<int>{2000, -300};
    QTest::newRow("11,025 Hz, resampled")
        << Riff(Chunk("fmt ", Format(1, 1, 11025, 16)) + Chunk("data", Samples16({0, 1000})))
        << QList<int>{0, 500, 1000, 1000};
    QTest::newRow("other chunks skipped, odd sizes padded")
        << Riff(Chunk("LIST", "abc") + Chunk("fmt ", Format(1, 1, 22050, 16)) +
                Chunk("data", Samples16({7, -7})))
        << QList<int>{7, -7};
    QTest::newRow("8-bit odd length") << Riff(Chunk("fmt ", Format(1, 1, 22050, 8)) +
                                              Chunk("data", QByteArray("\x90\x70\x80", 3)))
                                      << QList<int>{4096, -4096, 0};
}

void TestMixer::converts() {
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, heard);

    WaveMix mix;
    const WaveHandle wave = mix.OpenWave(
        {reinterpret_cast<const uint8_t*>(file.constData()), static_cast<size_t>(file.size())});
    mix.Play(0, wave, WaveMix::StartAtOnce);
    std::vector<int16_t> out(heard.size() + 2);
    mix.Render(out.data(), out.size());
    heard << 0 << 0;  // and then silence
    QCOMPARE(QList<int>(out.begin(), out.end()), heard);
}

void TestMixer::rejects_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const QByteArray data = Chunk("data", Samples16({1, 2}));
    const QByteArray pcm16 = Chunk("fmt ", Format(1, 1, 22050, 16));
    QTest::newRow("empty") << QByteArray() << "not a RIFF WAVE file";
    QTest::newRow("not RIFF") << QByteArray("RIFX").append(Riff(pcm16 + data).mid(4))
                              << "not a RIFF WAVE file";
    QTest::newRow("not WAVE") << QByteArray(Riff(pcm16 + data)).replace("WAVE", "AVI ")
                              << "not a RIFF WAVE file";
    QTest::newRow("floating point")
        << Riff(Chunk("fmt ", Format(3, 1, 22050, 32)) + data) << "not PCM (format 3)";
    QTest::newRow("24 bits") << Riff(Chunk("fmt ", Format(1, 1, 22050, 24)) + data) << "24 bits";
    QTest::newRow("no channels") << Riff(Chunk("fmt ", Format(1, 0, 22050, 16)) + data)
                                 << "no channels";
    QTest::newRow("block size wrong")
        << Riff(Chunk("fmt ", QByteArray(Format(1, 1, 22050, 16)).replace(12, 2, Le(4, 2))) + data)
        << "block size";
    QTest::newRow("format chunk too short")
        << Riff(Chunk("fmt ", Format(1, 1, 22050, 16).left(14)) + data) << "too short";
    QTest::newRow("no format") << Riff(data) << "before its format";
    QTest::newRow("no data") << Riff(pcm16) << "no data chunk";
    QTest::newRow("data cut short") << Riff(pcm16 + data).chopped(1) << "cut short";
}

void TestMixer::rejects() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    WaveMix mix;
    try {
        mix.OpenWave(
            {reinterpret_cast<const uint8_t*>(file.constData()), static_cast<size_t>(file.size())});
        QFAIL("the wave was accepted");
    } catch (const EWaveMixError& error) {
        QVERIFY2(QString(error.what()).contains(message), error.what());
    }
}

void TestMixer::rejects_bad_calls() {
    WaveMix mix;  // channels 0 to 3 open
    const WaveHandle wave = OpenWaveResource(mix, "XS");
    QVERIFY_THROWS_EXCEPTION(EWaveMixError, mix.Play(4, wave, WaveMix::StartAtOnce));
    QVERIFY_THROWS_EXCEPTION(EWaveMixError, mix.FlushChannel(8));
    QVERIFY_THROWS_EXCEPTION(EWaveMixError, OpenWaveResource(mix, "XQ"));
    mix.Play(3, wave, WaveMix::StartAtOnce);
    mix.FreeWave(wave);
    QVERIFY_THROWS_EXCEPTION(EWaveMixError, mix.Play(3, wave, WaveMix::StartAtOnce));
    QVERIFY_THROWS_EXCEPTION(EWaveMixError, mix.FreeWave(wave));
}

// The output renders on a thread of its own while the game gives cues and
// switches the sound on another, and the output's listener is replaced on a
// third. Once a listener is replaced it is never called again.
void TestMixer::cues_while_another_thread_renders() {
    WaveMix mix(15, 2 * SoundOutput::BufferSamples);  // a short way ahead: each play mixes less
    const CueWaves cues = OpenCueWaves(mix, [](const std::string& why) { QFAIL(why.c_str()); });
    std::atomic<int> oldCalls = 0, newCalls = 0;
    mix.SetListener([&] { ++oldCalls; });

    std::atomic<bool> done = false;
    std::atomic<long> rendered = 0;
    std::thread output([&] {
        std::vector<int16_t> buffer(SoundOutput::BufferSamples);
        while (!done) {
            mix.Render(buffer.data(), buffer.size());
            mix.Silent();
            rendered += static_cast<long>(buffer.size());
        }
    });
    // Each play with the sound on and each switch calls the listener once.
    std::atomic<bool> stop = false;
    int heard = 0;
    std::thread game([&] {
        for (int i = 0; !stop; ++i) {
            const bool on = i % 100 <= 50 || i % 100 >= 60;  // off after round 50, on after 59
            for (Cue cue : {Cue::Start, Cue::LandA, Cue::LandB, Cue::Clear, Cue::Rise}) {
                GiveCue(mix, cues, cue);
                heard += on;
            }
            if (i % 100 == 50 || i % 100 == 59) {
                mix.SetOn(i % 100 == 59);
                ++heard;
            }
            if (i % 100 == 70) mix.Drop();
        }
    });

    QTRY_VERIFY(oldCalls > 1000);
    mix.SetListener([&] { ++newCalls; });
    const int oldCallsAtReplace = oldCalls;
    QTRY_VERIFY(newCalls > 1000);
    stop = true;
    game.join();
    done = true;
    output.join();

    QVERIFY(rendered > 0);
    QCOMPARE(oldCalls.load(), oldCallsAtReplace);
    QCOMPARE(oldCalls + newCalls, 2 + heard);  // and once each when set
}

QTEST_GUILESS_MAIN(TestMixer)
#include "test_mixer.moc"
