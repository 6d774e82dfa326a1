// The powder scans: 2-theta steps, and at each point theta sweeps while the scalers count.
// With one count time for all points, and with a time that is a cubic in 2-theta.
#pragma once

namespace mirvo {

void pow_cmd();
void pov_cmd();

}  // namespace mirvo
