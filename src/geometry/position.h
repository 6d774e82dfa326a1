// The angle sets that commands hand on to one another.
#pragma once

#include "shell/parameters/motor_table.h"

namespace mirvo {

// As last read from the controllers, or last asked for by a move.
inline angle_set ang{};
// Where the motors would be, while moves are only checked.
inline angle_set check_ang{};
// The peak of the last scan, and whether it was measured: one that counted nothing has none.
inline angle_set peak_ang{};
inline bool peak_measured = false;

// PHI and CHI of the last drive, which the two-circle mode keeps.
inline double zone_phi = 0.0;
inline double zone_chi = 0.0;

inline void keep_zone(const angle_set& angles) {
    zone_phi = angles[PHI];
    zone_chi = angles[CHI];
}

inline void use_zone(angle_set& angles) {
    angles[PHI] = zone_phi;
    angles[CHI] = zone_chi;
}

}  // namespace mirvo
