// Bragg peaks of a crystal and rings of a powder, on a flat background.
#include "simulator/sample.h"

#include <algorithm>

namespace mirvo::simulator {
namespace {

// Turns four circle angles into a mean count rate. The angles give a scattering vector, whose
// distance from the nearest peak, or from each ring close by, goes through one shared Gaussian
// falloff on top of the background. For a powder the rings are worked out once at construction and
// sorted, and each rate then searches them.
constexpr double background_rate = 20;
constexpr double peak_rate = 50'000;
constexpr double ring_rate = 1'000;  // of one reflection at |Q| = 1/Å; it falls with 1/Q²
constexpr double peak_reach = 8;     // in sigmas
constexpr int highest_ring_index = 24;

}  // namespace

Sample::Sample(const Config& config) : config_(config), ub_inverse_(inverse(config.ub)) {
    if (config.powder) find_rings();
}

void Sample::find_rings() {
    for (int h = -highest_ring_index; h <= highest_ring_index; ++h) {
        for (int k = -highest_ring_index; k <= highest_ring_index; ++k) {
            for (int l = -highest_ring_index; l <= highest_ring_index; ++l) {
                const Vector q = config_.ub * Vector{1.0 * h, 1.0 * k, 1.0 * l};
                const double length = std::sqrt(dot(q, q));
                // The origin would divide by zero below, and no angle reaches beyond twice the
                // wave vector, where the sine is 1.
                if (length == 0 || length > 2 * config_.wv) continue;
                // Equivalent reflections stay separate entries of equal length, so their rates add
                // up: a cubic lattice puts six at the length of (1, 0, 0).
                rings_.push_back({length, ring_rate / (length * length)});
            }
        }
    }
    std::ranges::sort(rings_, {}, &Ring::q);
}

double Sample::rate(const Circles& circles) const {
    const auto [tth, th, phi, chi] = circles;
    const double length = 2 * config_.wv * std::sin(radians(tth / 2));
    // A negative TTH gives a negative length, but the rings are stored by positive length.
    if (config_.powder) return background_rate + powder_rate(std::abs(length));
    // The scattering vector lies along x in the laboratory; the circles carry it to the crystal.
    const Vector q =
        about_z(phi) * (about_y(-chi) * (about_z(th - tth / 2) * Vector{length, 0, 0}));
    return background_rate + crystal_rate(q);
}

double Sample::crystal_rate(const Vector& q) const {
    Vector off_peak = ub_inverse_ * q;
    // Leaves the distance to the nearest whole indices: 1.02 becomes 0.02. It is turned back
    // through UB because the peak width is measured in Q, not in indices.
    for (double& index : off_peak) index -= std::round(index);
    const Vector miss = config_.ub * off_peak;
    return peak_rate * falloff(dot(miss, miss));
}

double Sample::powder_rate(double q) const {
    const double reach = peak_reach * config_.peak_width;
    double sum = 0;
    // The search relies on the rings being sorted. Its window matches the cut in falloff, so the
    // rings left out would add nothing.
    for (auto ring = std::ranges::lower_bound(rings_, q - reach, {}, &Ring::q);
         ring != rings_.end() && ring->q <= q + reach; ++ring) {
        sum += ring->rate * falloff((ring->q - q) * (ring->q - q));
    }
    return sum;
}

double Sample::falloff(double squared_distance) const {
    const double squared_sigmas = squared_distance / (config_.peak_width * config_.peak_width);
    return squared_sigmas < peak_reach * peak_reach ? std::exp(-squared_sigmas / 2) : 0;
}

}  // namespace mirvo::simulator
