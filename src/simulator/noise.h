// Counting noise that does not depend on how often a counter is looked at.
#pragma once

#include <cstdint>

namespace mirvo::simulator {

// A new, well-mixed key from an old one and a number.
std::uint64_t mix(std::uint64_t key, std::uint64_t number);

// A count with Poisson statistics over all keys. For one key it grows with the mean, as the count
// of a running counter does.
std::uint64_t poisson_count(double mean, std::uint64_t key);

}  // namespace mirvo::simulator
