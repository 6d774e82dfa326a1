// The commands that list the analyser's channels and set its bins.
#pragma once

namespace mirvo {

void dump_cmd();
void roi();
void mcset();

}  // namespace mirvo
