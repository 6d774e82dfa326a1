// The scans along a straight line in the motors' angles.
#pragma once

#include "motion/scan_steps.h"

namespace mirvo {

// The engine. False when the range check or a drive fails.
bool ascan(angle_set& start, const angle_set& step, Spacing spacing, const ScanKind& kind);

void asc_cmd();
void rsc_cmd();
void msc_cmd();

}  // namespace mirvo
