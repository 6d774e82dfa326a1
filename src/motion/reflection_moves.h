// The commands that drive to a reflection or a zone, and that take a reflection where it is found.
// `br`, and `pbr`, which leaves PHI and CHI where they are.
#pragma once

namespace mirvo {

void br_cmd();
void cz_cmd();
void mz_cmd();
void gor();
void or_cmd();

}  // namespace mirvo
