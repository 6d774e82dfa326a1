// The commands that look after the output streams.
#pragma once

namespace mirvo {

void fi_show();

void fi_cmd();
void md_cmd();
void clo_cmd();
void cm_cmd();

}  // namespace mirvo
