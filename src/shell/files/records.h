// Column headings and the records under them.
#pragma once

#include "geometry/hkl_record.h"
#include "shell/console/print.h"
#include "shell/parameters/motor_table.h"

namespace mirvo {

enum class Counters { left_out, shown };

// With `integration` the counters are those of the three integration blocks.
void col_heads(To dest, Counters counters, bool integration);
void data_point(To dest, const angle_set& angles, const hkl_rec& hkl, Counters counters);

// The labels, and the angles, of the motors in use from `first` on, printed or not. No line end.
inline constexpr int motors_per_row = 8;
void motor_label_row(To dest, int first);
void motor_angle_row(To dest, const angle_set& angles, int first);

}  // namespace mirvo
