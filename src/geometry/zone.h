// The PHI and CHI that bring a whole zone of reflections into the diffraction plane.
#pragma once

#include "geometry/matrix.h"

namespace mirvo {

// The automatic zone: each reflection that is driven to or scanned is paired with `zone_hkl`.
inline bool autozone = false;
inline Vector zone_hkl = {0, 1, 0};

// False, with PHI = CHI = 0, when the two reflections span no plane.
bool zone(const Vector& hkla, const Vector& hklb, double& phi, double& chi);

// With the automatic zone on, makes the reflection's zone the one in use; false if it has none.
bool follow_zone(const Vector& hkl);

}  // namespace mirvo
