// The commands that rearrange the reflections, choose how angles are calculated, and show both.
#pragma once

namespace mirvo {

void sor();
void trans_cmd();
void utran_cmd();
void init_cmd();
void rl_cmd();
void p_cmd();
void dv_cmd();
void frz();
void om_cmd();

}  // namespace mirvo
