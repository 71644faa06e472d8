#pragma once

#include <functional>
#include <string>

namespace quelt::bench {

// After the run, prints numerator / denominator (by benchmark name, real
// time) with the goal, so one run shows how two ways of doing a job compare.
void RegisterRatio(std::string label, std::string numerator, std::string denominator, double goal);

// Runs once every benchmark ran, the last registered first (closing and
// dropping what a program opened: no database work in static destructors).
void AtEnd(std::function<void()> step);

} // namespace quelt::bench
