// The plot of a scan's counts, one bar to a point.
#pragma once

#include "display/plot_parts.h"

namespace mirvo {

// The frame, with the bars of the points before `pt_index`.
void history_frame(Scale scale);
// At the beginning of a count: adds the bar of the point that has just been finished.
void history_redraw(Scale scale);

// One update of the running count's bar and of the numbers beside the plot.
void ct_lin();
void ct_log();

}  // namespace mirvo
