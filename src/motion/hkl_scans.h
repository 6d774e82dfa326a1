// The scans along a straight line in reciprocal space.
#pragma once

#include "geometry/matrix.h"
#include "motion/scan_steps.h"

namespace mirvo {

// The engine. False when an end is out of reach, or the range check or a drive fails.
bool iscan(const Vector& start, const Vector& step, Spacing spacing, int number, double monitor);

// From a given H K L, and about one.
void isc_cmd();
void jscan();

}  // namespace mirvo
