// The commands that show where the motors are and where the last peak was.
#pragma once

#include "shell/parameters/motor_table.h"

namespace mirvo {

void wh();
void look_cmd();
void ppk_cmd();
void mpk_cmd();

// The two halves of `mpk`. The second drives to the peak, or to where a scan goes instead, and is
// false when the motors did not get there.
void announce_peak();
bool finish_at(angle_set& place);

}  // namespace mirvo
