// A quick search for a peak, on the screen alone.
#pragma once

#include <cstdint>

namespace mirvo {

// Its number of points, unless the command gives one.
inline std::int16_t nfpk = 7;

void fpk();

}  // namespace mirvo
