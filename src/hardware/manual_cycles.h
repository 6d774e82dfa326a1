// The commands that run one cycle by hand, for testing a module.
#pragma once

namespace mirvo {

void cset();
void cread();
void cwrite();
// The numbers of each, taken without a cycle.
void pass_cset();
void pass_cread();
void pass_cwrite();

}  // namespace mirvo
