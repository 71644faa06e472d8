#include "bench/support/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <map>
#include <vector>

namespace quelt::bench {
namespace {

struct Ratio {
    std::string label, numerator, denominator;
    double goal;
};

std::vector<Ratio>& ratios()
{
    static std::vector<Ratio> r;
    return r;
}

std::vector<std::function<void()>>& atEndSteps()
{
    static std::vector<std::function<void()>> p;
    return p;
}

// Console output as usual, keeping each run's real time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    explicit RecordingReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

void RegisterRatio(std::string label, std::string numerator, std::string denominator, double goal)
{
    ratios().push_back({std::move(label), std::move(numerator), std::move(denominator), goal});
}

void AtEnd(std::function<void()> step)
{
    atEndSteps().push_back(std::move(step));
}

} // namespace quelt::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Colours only on a terminal: logs and pipes get a plain table.
    quelt::bench::RecordingReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                                    : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool printed = false;
    for (const auto& r : quelt::bench::ratios()) {
        auto n = reporter.times.find(r.numerator);
        auto d = reporter.times.find(r.denominator);
        if (n == reporter.times.end() || d == reporter.times.end() || d->second <= 0)
            continue;
        if (!printed)
            std::printf("\n%-44s %10s %10s  %s\n", "ratio", "value", "goal", "");
        printed = true;
        const double value = n->second / d->second;
        std::printf("%-44s %9.2fx %9.2fx  %s\n", r.label.c_str(), value, r.goal, value <= r.goal ? "met" : "NOT MET");
    }
    // Last registered first: a later step may use what an earlier one removes.
    const auto& steps = quelt::bench::atEndSteps();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        (*step)();
    benchmark::Shutdown();
    return 0;
}
