// What the game does once at start-up for the desktop: read its command line
// and make the windows' icon in every size.
#include <benchmark/benchmark.h>

#include "app/startup/command_line.h"
#include "view/icon.h"

namespace {

void CommandLine(benchmark::State& state) {
    char program[] = "wispet";
    char* argv[] = {program, nullptr};
    for (auto _ : state) benchmark::DoNotOptimize(AnswerCommandLine(1, argv));
}
BENCHMARK(CommandLine)->Name("StartUp/command line, none given");

void WindowIcon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WispIcons().availableSizes().size());
}
BENCHMARK(WindowIcon)->Name("StartUp/window icon, every size");

}  // namespace
