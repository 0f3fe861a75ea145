#include "app/game_sound.h"

#include <QString>
#include <cstdlib>

#include "app/failure_text.h"
#include "records/sound/wave_resources.h"
#include "view/error_box.h"

GameSound::GameSound() = default;
GameSound::~GameSound() = default;

void GameSound::OpenWaves(QWidget* window) {
    waves_ = OpenCueWaves(
        WaveMix1, [window](const std::string& why) { ShowErrorBox(window, FailureText(why)); });
}

void GameSound::StartOutput() {
    if (output_) return;
    // The output tells of no output at all on a thread of its own: that is
    // shown on this one.
    output_ = std::make_unique<SoundDevice>(
        WaveMix1, [this] { QMetaObject::invokeMethod(this, [this] { NoOutput(); }); });
}

void GameSound::NoOutput() {
    const std::string why = output_->NoOutputReason();
    output_.reset();  // joins its thread, whose work is done
    // Unless a quit signal or the session's end closed the box: that has
    // closed the game, and saved its table, meanwhile, and the program ends
    // through its main loop.
    if (ShowErrorBox(nullptr, FailureText(why))) std::exit(EXIT_FAILURE);
}

void GameSound::FreeWaves() {
    FreeCueWaves(WaveMix1, waves_);
}
