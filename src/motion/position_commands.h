// The commands that show where the motors are and where the last peak was.
#pragma once

namespace mirvo {

void wh();
void look_cmd();
void ppk_cmd();
void mpk_cmd();

// The two halves of `mpk`.
void announce_peak();
void drive_to_peak();

}  // namespace mirvo
