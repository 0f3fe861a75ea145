#pragma once

#include <QString>
#include <memory>
#include <string>

#include "records/sound/output.h"
#include "records/sound/wavemix.h"

class QWidget;

// Opens one of the program's own waves, ":/waves/NAME.wav", in the mixer.
// Raises EWaveMixError when it is missing or cannot be read.
WaveHandle OpenWaveResource(WaveMix& mix, const QString& name);

// The same, but a failure is shown in an error box and gives no wave.
WaveHandle OpenWaveOrReport(WaveMix& mix, const QString& name, QWidget* parent);

// Shows why the game has no sound output at all, and ends the program once
// the player has read it. A quit meanwhile closes the box and returns: the
// window is closed by then, and the program ends through its main loop.
void QuitForNoSoundOutput(const std::string& why);
