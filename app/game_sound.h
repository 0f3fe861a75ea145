#pragma once

#include <QObject>
#include <memory>

#include "game/host.h"
#include "records/sound/cues.h"
#include "records/sound/output.h"
#include "records/sound/wavemix.h"

class QWidget;

// The main window's sound: the mixer and the four waves of the cues, opened
// with the window, and the output, opened once the first frame is on
// screen; a cue given before that is heard from the output's first buffer on.
class GameSound : public QObject {
  public:
    GameSound();
    ~GameSound() override;

    // Opens the waves; one that cannot be opened is shown in an error box
    // over `window`, and its cue stays silent.
    void OpenWaves(QWidget* window);

    // Opens the output. Where there is none at all, the game says why and
    // ends once the player has read it.
    void StartOutput();
    bool OutputStarted() const { return output_ != nullptr; }

    void Give(Cue cue) { GiveCue(WaveMix1, waves_, cue); }
    // Off, nothing is mixed or played, and a cue given meanwhile is dropped,
    // never heard later.
    void SetOn(bool on) { WaveMix1.SetOn(on); }
    bool On() const { return WaveMix1.On(); }
    // At the close: a cue given afterwards, by a chain resolution that ends
    // after the close, plays nothing.
    void FreeWaves();

  private:
    void NoOutput();

    WaveMix WaveMix1;
    CueWaves waves_;
    std::unique_ptr<SoundDevice> output_;
};
