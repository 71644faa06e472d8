#pragma once

#include <functional>
#include <string>

namespace quelt::bench {

// After the run, prints numerator / denominator (by benchmark name, real
// time) with the goal, so one run shows how two ways of doing a job compare.
void RegisterRatio(std::string label, std::string numerator, std::string denominator, double goal);

// After the run, prints a figure of one benchmark beside its goal (at most
// `goal`): the counter named, or its real time per iteration (in the
// benchmark's unit) when `counter` is empty.
void RegisterGoal(std::string label, std::string benchmark, std::string counter, double goal);

// The delay each way the program's connections go through, in
// milliseconds (QUELT_BENCH_LATENCY_MS), or a negative value when they
// reach the server directly.
double LatencyMs();

// Runs once every benchmark ran, the last registered first (closing and
// dropping what a program opened: no database work in static destructors).
void AtEnd(std::function<void()> step);

// A smoke run (QUELT_BENCH_SMOKE=1, as the test suite runs every benchmark):
// each benchmark once or twice at a tiny size, to prove it still works;
// no figure of it means anything.
bool Smoke();
// How long a benchmark runs, in seconds: `seconds`, or next to nothing in
// a smoke run.
double MinTime(double seconds);
// A size of the job (boxes of a pallet, iterations): `size`, or a small
// part of it in a smoke run (never below 2).
int Size(int size);

} // namespace quelt::bench
