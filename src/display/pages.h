// The pages of settings, each a snapshot drawn on a cleared page.
// The orientation and the strings.
#pragma once

namespace mirvo {

void show_strs();
// Every number.
void show_vars();

}  // namespace mirvo
