// The plot of the analyser's spectrum, one pixel to a channel.
#pragma once

#include <cstdint>

#include "display/plot_parts.h"

namespace mirvo {

// The first channel that is shown.
inline std::int16_t mco = 0;

// The frame, with no channel drawn; and the fresh start at the beginning of a count.
void spectrum_frame(Scale scale);
void spectrum_redraw(Scale scale);

// One update, which draws only what has changed.
void mca_lin();
void mca_log();
// The linear plot drawn once, with a full scale that fits it.
void mca_fit();

}  // namespace mirvo
