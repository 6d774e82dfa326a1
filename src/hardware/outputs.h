// The crate's two outputs: a voltage, and the attenuator's four switches.
#pragma once

#include <cstdint>

namespace mirvo {

// The stations of the DAC and of the attenuator's output register.
inline std::int16_t dac = 1;
inline std::int16_t E140 = 22;

void sp();
void att_cmd();

}  // namespace mirvo
