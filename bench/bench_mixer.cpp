// The mixer: one second of output with all four channels sounding.
#include <benchmark/benchmark.h>

#include "records/sound/wave_resources.h"

namespace {

void MixOneSecond(benchmark::State& state) {
    WaveMix mix;
    const WaveHandle land = OpenWaveResource(mix, "XS");
    const WaveHandle clear = OpenWaveResource(mix, "XD");
    const WaveHandle rise = OpenWaveResource(mix, "XR");
    int16_t buffer[512];
    for (auto _ : state) {
        for (int block = 0; block < WaveMix::SampleRate / 512; ++block) {
            if (block % 8 == 0) {  // cues about five times a second
                mix.FlushChannel(0);
                mix.Play(0, land, WaveMix::StartAtOnce);
                mix.Play(2, clear, WaveMix::StartAtOnce);
                mix.FlushChannel(2);
                mix.Play(3, rise, WaveMix::StartAtOnce);
            }
            mix.Render(buffer, 512);
        }
        benchmark::DoNotOptimize(buffer[0]);
    }
}
BENCHMARK(MixOneSecond)->Name("MixerSecond")->Unit(benchmark::kMicrosecond);

}  // namespace
