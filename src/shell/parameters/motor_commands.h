// The commands that set and show the motor table.
#pragma once

namespace mirvo {

void mset();
void minhib();
void lm();
void mpar_cmd();

}  // namespace mirvo
