/*
 * Runs the registered benchmarks and judges their figures against the goals the programs set.
 * Ratios, goals and closing steps are collected in function-local lists, filled by static
 * initializers or by the benchmarks themselves. main starts the relay, runs everything through a
 * reporter that records times and counters by benchmark name, then looks the goals and ratios up
 * in those records. The closing steps come last, in reverse order. The exit status reports errors
 * and failed clean-up; a goal not met is only printed.
 */
#include "bench/support/bench_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>
#include <map>
#include <vector>

#include "bench/support/latency_relay.h"

namespace quelt::bench {
namespace {

struct Ratio {
    std::string label, numerator, denominator;
    double goal;
};

// A function-local static is built on first use, so static initializers in other source files can
// register before this file's own globals are set up.
std::vector<Ratio>& ratios()
{
    static std::vector<Ratio> r;
    return r;
}

// An empty counter selects the benchmark's real time instead of a counter.
struct Goal {
    std::string label, benchmark, counter;
    double goal;
};

std::vector<Goal>& goals()
{
    static std::vector<Goal> g;
    return g;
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
    // Keeps plain iteration runs only, so aggregates such as a mean are not recorded. When a name
    // is reported more than once, its last run replaces the earlier ones.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                failed = true;
            else if (run.run_type == Run::RT_Iteration) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters)
                    counters[run.benchmark_name()][name] = counter.value;
            }
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, std::map<std::string, double>> counters;
    bool failed = false;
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

void RegisterGoal(std::string label, std::string benchmark, std::string counter, double goal)
{
    goals().push_back({std::move(label), std::move(benchmark), std::move(counter), goal});
}

// The negative result keeps an unset or empty variable apart from a delay of 0.
double LatencyMs()
{
    const char* v = std::getenv("QUELT_BENCH_LATENCY_MS");
    return v && *v ? std::strtod(v, nullptr) : -1.0;
}

bool Smoke()
{
    static const bool smoke = [] {
        const char* v = std::getenv("QUELT_BENCH_SMOKE");
        return v && std::strcmp(v, "1") == 0;
    }();
    return smoke;
}

double MinTime(double seconds)
{
    return Smoke() ? 0.001 : seconds;
}

int Size(int size)
{
    // For example 200 becomes 5, while 50 would become 1 and is raised to 2.
    return Smoke() ? std::max(2, size / 40) : size;
}

} // namespace quelt::bench

int main(int argc, char** argv)
{
    // Initialize takes its own flags out of argv; whatever is left over is reported as
    // unrecognized and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Colours only on a terminal: logs and pipes get a plain table.
    quelt::bench::RecordingReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                                    : benchmark::ConsoleReporter::OO_Tabular);
    // A benchmark that cannot set itself up fails the program, not only its line.
    int status = 0;
    try {
        // Must come before any connection is opened: the relay redirects them through PGHOST and
        // PGPORT, which are read on connecting.
        quelt::bench::StartRelayFromEnvironment();
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 1;
    }
    if (reporter.failed)
        status = 1;
    bool printed = false;
    // A smoke run's figures mean nothing: nothing is judged.
    if (quelt::bench::Smoke()) {
        quelt::bench::goals().clear();
        quelt::bench::ratios().clear();
    }
    // A benchmark that did not run, for instance because a filter left it out, has no record, and
    // its goal is skipped without a line.
    for (const auto& g : quelt::bench::goals()) {
        double value = 0;
        if (g.counter.empty()) {
            auto t = reporter.times.find(g.benchmark);
            if (t == reporter.times.end())
                continue;
            value = t->second;
        } else {
            auto b = reporter.counters.find(g.benchmark);
            if (b == reporter.counters.end() || !b->second.count(g.counter))
                continue;
            value = b->second.at(g.counter);
        }
        if (!printed)
            std::printf("\n%-44s %10s %10s  %s\n", "figure", "value", "goal", "");
        printed = true;
        std::printf("%-44s %10.2f %10.2f  %s\n", g.label.c_str(), value, g.goal, value <= g.goal ? "met" : "NOT MET");
    }
    // Gives the second table a heading of its own, again only if it has a line to show.
    printed = false;
    for (const auto& r : quelt::bench::ratios()) {
        auto n = reporter.times.find(r.numerator);
        auto d = reporter.times.find(r.denominator);
        if (n == reporter.times.end() || d == reporter.times.end() || d->second <= 0)
            continue;
        if (!printed)
            std::printf("\n%-44s %10s %10s  %s\n", "ratio", "value", "goal", "");
        printed = true;
        // With 12 for the numerator and 10 for the denominator this is 1.20, which meets a goal of
        // 1.20. Times are in each benchmark's own unit, so both sides must use the same one.
        const double value = n->second / d->second;
        std::printf("%-44s %9.2fx %9.2fx  %s\n", r.label.c_str(), value, r.goal, value <= r.goal ? "met" : "NOT MET");
    }
    // Last registered first: a later step may use what an earlier one removes.
    const auto& steps = quelt::bench::atEndSteps();
    // Each step has its own try, so one that fails does not keep the others from running.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        try {
            (*step)();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cleaning up after the benchmarks failed: %s\n", e.what());
            status = 1;
        }
    }
    benchmark::Shutdown();
    return status;
}
