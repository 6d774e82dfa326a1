// Poisson counts, as the quantile that a key picks.
#include "simulator/noise.h"

#include <algorithm>
#include <cmath>

namespace mirvo::simulator {
namespace {

// Above this mean a skewed normal curve is close enough, and far cheaper than the sum.
constexpr double summed_up_to = 30;
constexpr std::uint64_t longest_sum = 200;

// Hastings' rational approximation; its error is below 0.0005.
double normal_quantile(double share) {
    const double t = std::sqrt(-2 * std::log(std::min(share, 1 - share)));
    const double z = t - (2.515517 + t * (0.802853 + t * 0.010328)) /
                             (1 + t * (1.432788 + t * (0.189269 + t * 0.001308)));
    return share < 0.5 ? -z : z;
}

}  // namespace

std::uint64_t mix(std::uint64_t key, std::uint64_t number) {
    std::uint64_t bits = key + (number + 1) * 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

std::uint64_t poisson_count(double mean, std::uint64_t key) {
    if (mean <= 0) return 0;
    const double share = (static_cast<double>(key >> 12) + 0.5) * 0x1p-52;
    if (mean > summed_up_to) {
        const double z = normal_quantile(share);
        return std::llround(std::max(0.0, mean + z * std::sqrt(mean) + (z * z - 1) / 6));
    }
    std::uint64_t count = 0;
    double term = std::exp(-mean);
    double below = term;
    while (below < share && count < longest_sum) {
        term *= mean / static_cast<double>(++count);
        below += term;
    }
    return count;
}

}  // namespace mirvo::simulator
