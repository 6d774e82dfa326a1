// Moving the console to a remote terminal, which another process asks for with SIGTERM.
#pragma once

#include "shell/text.h"

namespace mirvo {

inline bool diverted = false;
inline Name divert_dev;

void install_divert();
void div_cmd();

}  // namespace mirvo
