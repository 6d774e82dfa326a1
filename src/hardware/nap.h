// The command `wait`.
#pragma once

namespace mirvo {

inline bool nap_on = false;
// Set by the divert, to end the nap early.
inline bool nap_broken = false;

void wait();

}  // namespace mirvo
