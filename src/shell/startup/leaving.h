// The ways out of the program.
#pragma once

namespace mirvo {

// The command `end`.
void end();

// Every other way out: stops the motors and, if the settings are whole, saves them as `end` does.
void leave_in_order(bool save_state);

}  // namespace mirvo
