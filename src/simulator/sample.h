// What the sample scatters into the detector.
#pragma once

#include <vector>

#include "simulator/config.h"

namespace mirvo::simulator {

// TTH, TH, PHI and CHI in degrees.
using Circles = std::array<double, 4>;

class Sample {
public:
    explicit Sample(const Config& config);

    // Mean detector counts a second, in the full beam.
    double rate(const Circles& circles) const;

private:
    struct Ring {
        double q;
        double rate;
    };

    void find_rings();
    double crystal_rate(const Vector& q) const;
    double powder_rate(double q) const;
    double falloff(double squared_distance) const;

    const Config& config_;
    Matrix ub_inverse_;
    std::vector<Ring> rings_;  // by rising q
};

}  // namespace mirvo::simulator
