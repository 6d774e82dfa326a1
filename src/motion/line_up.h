// The scans that end on their peak.
// Scans one motor about where it stands.
#pragma once

namespace mirvo {

void lup();
// Lines stored reflections up, motor by motor, and stores the angles that it reaches.
void pkup();

}  // namespace mirvo
