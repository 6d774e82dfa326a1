// The commands that calculate and show, and move nothing.
#pragma once

#include "geometry/hkl_record.h"

namespace mirvo {

// Surface angles, which are shown in mode 5 and nothing more.
inline double ALP = 0.0;
inline double GAM = 0.0;
inline double ZET = 0.0;

// The record of the last command that showed a position.
inline hkl_rec show_hkl{};

void ca_cmd();
void ci();
void mod_cmd();
void neg_scat_cmd();

}  // namespace mirvo
