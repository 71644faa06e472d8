#pragma once

#include <string>

namespace quelt::bench {

// After the run, prints numerator / denominator (by benchmark name, real
// time) with the goal, so one run shows how two ways of doing a job compare.
void RegisterRatio(std::string label, std::string numerator, std::string denominator, double goal);

} // namespace quelt::bench
