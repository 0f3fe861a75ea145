#include "records/sound/cues.h"

namespace {

void Play(WaveMix& mix, int channel, WaveHandle wave, unsigned options) {
    if (wave) mix.Play(channel, wave, options);
}

}  // namespace

void GiveCue(WaveMix& mix, const CueWaves& waves, Cue cue) {
    constexpr unsigned AtOnce = WaveMix::StartAtOnce;
    switch (cue) {
        case Cue::Start:
            Play(mix, 2, waves.SoundRise, WaveMix::ClearQueue | AtOnce);
            break;
        case Cue::LandA:
            mix.FlushChannel(0);
            Play(mix, 0, waves.SoundLandA, AtOnce);
            break;
        case Cue::LandB:
            mix.FlushChannel(1);
            Play(mix, 1, waves.SoundLandB, AtOnce);
            break;
        case Cue::Clear:
            Play(mix, 2, waves.SoundClear, AtOnce);
            mix.FlushChannel(2);
            break;
        case Cue::Rise:
            Play(mix, 3, waves.SoundRise, AtOnce);
            break;
    }
}
