#include "records/sound/wave_resources.h"

#include <QFile>
#include <cstdlib>

#include "view/error_box.h"

// Out of any namespace, as the resource macro needs.
static void InitWaveResources() {
    Q_INIT_RESOURCE(waves);
}

namespace {

bool ShowError(QWidget* parent, const EWaveMixError& error) {
    return ShowErrorBox(parent, QString::fromStdString(error.what()));
}

}  // namespace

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

WaveHandle OpenWaveOrReport(WaveMix& mix, const QString& name, QWidget* parent) {
    try {
        return OpenWaveResource(mix, name);
    } catch (const EWaveMixError& error) {
        ShowError(parent, error);
        return nullptr;
    }
}

void QuitForNoSoundOutput(const std::string& why) {
    // Unless a quit signal or the session's end closed the box: that has
    // closed the game, and saved its table, meanwhile, and the program ends
    // through its main loop.
    if (ShowError(nullptr, EWaveMixError(why))) std::exit(EXIT_FAILURE);
}
