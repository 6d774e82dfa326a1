// The commands that run one cycle by hand, for testing a module.
#pragma once

namespace mirvo {

void cset();
void cread();
void cwrite();

}  // namespace mirvo
