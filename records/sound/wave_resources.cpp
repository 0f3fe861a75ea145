#include "records/sound/wave_resources.h"

#include <QFile>

// Out of any namespace, as the resource macro needs.
static void InitWaveResources() {
    Q_INIT_RESOURCE(waves);
}

WaveHandle OpenWaveResource(WaveMix& mix, const QString& name) {
    static const bool initialised = (InitWaveResources(), true);
    (void)initialised;
    QFile file(":/waves/" + name + ".wav");
    if (!file.open(QIODevice::ReadOnly))
        throw EWaveMixError("Cannot open the wave \"" + name.toStdString() +
                            "\": the program has no such wave.");
    const QByteArray bytes = file.readAll();
    try {
        return mix.OpenWave({reinterpret_cast<const uint8_t*>(bytes.constData()),
                             static_cast<size_t>(bytes.size())});
    } catch (const EWaveMixError& error) {
        throw EWaveMixError(std::string(error.what()) + " (wave \"" + name.toStdString() + "\")");
    }
}

CueWaves OpenCueWaves(WaveMix& mix, const std::function<void(const std::string&)>& failed) {
    const auto open = [&](const char* name) -> WaveHandle {
        try {
            return OpenWaveResource(mix, name);
        } catch (const EWaveMixError& error) {
            failed(error.what());
            return nullptr;
        }
    };
    CueWaves waves;
    waves.SoundLandA = open("XS");
    waves.SoundLandB = open("XS");
    waves.SoundClear = open("XD");
    waves.SoundRise = open("XR");
    return waves;
}

void FreeCueWaves(WaveMix& mix, CueWaves& waves) {
    for (WaveHandle* wave :
         {&waves.SoundRise, &waves.SoundClear, &waves.SoundLandB, &waves.SoundLandA}) {
        if (*wave) mix.FreeWave(*wave);
        *wave = nullptr;
    }
}
