// From Miller indices to the four circles' angles, and back.
#pragma once

#include "geometry/hkl_record.h"
#include "shell/parameters/motor_table.h"

namespace mirvo {

// The three sample circles have one freedom too many. The first letter of `fa` says what is frozen:
// o omega and p PHI (both at `fv`), c CHI at ±90, 2 PHI and CHI as given, a the surface's azimuth.
inline Label fa = "omega";
inline double fv = 0.0;

// Sets TTH, TH, PHI and CHI for the record's H K L, and fills the record in. Returns 0; or -1, with
// `no_angle` in the angles that cannot be set and the record as it was.
int ca(angle_set& angles, hkl_rec& hkl);

// Fills the record in from the angles, and folds those.
void acal(angle_set& angles, hkl_rec& hkl);

}  // namespace mirvo
