// The software limits, and the limit switches' report.
//
// A row's window is the arc from LOW upwards to HIGH, which may hold the crossing of 0 and 360.
#pragma once

#include "shell/parameters/motor_table.h"

namespace mirvo {

// Rounds the targets to 0.0001 degree. True, with a report, when any lies outside its window or is
// no angle that a controller could take.
bool soft_limits(angle_set& targets);

enum class Way { inhibited, free, passes_limit };

// Whether a motor at `pos` may go straight on by `delta` degrees.
Way move_check(int m, double pos, double delta);

// Names the motors that stand on a limit switch.
void limit_check();

}  // namespace mirvo
