// The settings of integrated counting, in which a motor sweeps while a point is counted.
#pragma once

#include <optional>

#include "shell/parameters/motor_table.h"

namespace mirvo {

inline constexpr double shortest_sweep = 0.1;  // seconds

struct Integration {
    std::int16_t iflag = 0;
    int mot_idx = PHI;        // REL: TTH, with TH following at half the distance
    std::int16_t spd = 1000;  // pulses a second, at least 1
    double start = -1.0;      // degrees from where the point is
    double stop = 1.0;

    MotorChoice driven() const { return {mot_idx == REL ? TTH : mot_idx, mot_idx == REL}; }
    double sweep_pulses() const;
    double sweep_time() const { return sweep_pulses() / spd; }
    // None when it does not fit 16 bits.
    std::optional<std::int16_t> speed_for(double seconds) const;
};

inline Integration intg_rec;

inline bool integrating() { return intg_rec.iflag != 0; }

void intg();

}  // namespace mirvo
