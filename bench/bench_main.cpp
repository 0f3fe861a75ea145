// Runs every benchmark, then prints a table of each against its budget.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

#include "bench/budgets.h"

namespace {

class Collector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;  // per iteration

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            seconds[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
};

std::string Human(double seconds) {
    char text[32];
    if (seconds < 1e-6)
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    else if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);  // pictures, fonts and the window need one
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("\n%-36s %11s %11s %9s %13s\n", "measure", "per call", "budget", "of budget",
                "of a 100 ms tick");
    for (const auto& [name, seconds] : collector.seconds) {
        const Budget* budget = FindBudget(name);
        if (!budget) continue;
        std::printf("%-36s %11s %11s %8.2f%% %12.5f%%  %s\n", name.c_str(), Human(seconds).c_str(),
                    Human(budget->seconds).c_str(), 100.0 * seconds / budget->seconds,
                    100.0 * seconds / 0.1, budget->what);
    }
    benchmark::Shutdown();
    return 0;
}
