// The scalers and the preset counter.
#pragma once

#include <cstdint>

#include "shell/parameters/scalers.h"

namespace mirvo {

// The station of the preset counter.
inline std::int16_t pc = 9;

// Counts until the preset counter's input has given `preset` pulses; a fraction is dropped.
void count_preset(double preset, scaler_set& block);
// Whether the preset counter has finished what it was last given.
bool preset_reached();

// Counting without a preset, into the channels of `block`.
void start_count(const scaler_set& block);
void stop_count(scaler_set& block);
void cs_cmd();

void read_scalers(scaler_set& block);

}  // namespace mirvo
