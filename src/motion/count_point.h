// Counting one point, against the preset or integrated over a sweep.
// The monitor preset of commands that are given none.
#pragma once

namespace mirvo {

inline double ti = 100000.0;

// Returns the count of the counting channel; with integration, that of the sweep.
long count(double preset);

}  // namespace mirvo
