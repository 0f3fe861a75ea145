#pragma once

#include <QString>
#include <memory>

#include "records/sound_output.h"
#include "records/wavemix.h"

class QWidget;

// Opens one of the program's own waves, ":/waves/NAME.wav", in the mixer.
// Raises EWaveMixError when it is missing or cannot be read.
WaveHandle OpenWaveResource(WaveMix& mix, const QString& name);

// The same, but a failure is shown in an error box and gives no wave.
WaveHandle OpenWaveOrReport(WaveMix& mix, const QString& name, QWidget* parent);

// Opens the sound output; without one the program shows why and ends. When
// the program is told to end while it shows why, gives nothing.
std::unique_ptr<SoundOutput> OpenSoundOutputOrQuit(WaveMix& mix);
