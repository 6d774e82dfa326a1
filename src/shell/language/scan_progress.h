// How far the running scan has got. An interrupt leaves all this alone, and `co` goes on from it.
#pragma once

#include <cstdint>

#include "shell/text.h"

namespace mirvo {

inline std::int16_t npts = 0;
// The point to be measured next, from 0.
inline std::int16_t pt_index = 0;
// From a scan's header to its normal end.
inline bool in_scan = false;
// A line-up scan has all its points, and has only to drive to the peak.
inline bool peak_pending = false;

inline double sum_cts = 0.0;
inline double sum_mom = 0.0;  // counts times the point's number, from 1
inline double sum_off = 0.0;  // counts times the point's distance from the start, in steps

// Whether the sums hold a peak. Where nothing was counted, no place is better than another.
inline bool peak_counted() { return sum_cts > 1.0; }

// The counting channel's count at each of the first points. It is never cleared.
inline constexpr int history_points = 120;
inline std::array<long, history_points> ct_hist{};

// A variable scan is running, and its variable as it was typed.
inline bool vs_on = false;
inline Label vs_name;

}  // namespace mirvo
