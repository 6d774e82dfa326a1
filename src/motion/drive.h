// Driving all motors to a set of angles. Every move goes through here.
#pragma once

#include "geometry/hkl_record.h"
#include "shell/language/scan_list.h"
#include "shell/parameters/motor_table.h"
#include "shell/startup/state.h"

namespace mirvo {

// Moves only set `check_ang`, so what would be counted now would not be counted where it says.
inline bool pretending() { return only_checking() || init_load; }

angle_set present_angles();

// Rounds the targets and drives there, each motor the shorter way unless that passes a limit.
// False when the move is refused, which fails a running list. An abort ends the caller's operation.
bool drive_to(angle_set& targets);

// The same, with 0 for success. In a command file an abort, too, only gives `no_value`.
int move_to(angle_set& targets);

// After a drive, the angles where it left the inhibited motors: they stand where they stood. True
// when that is not where they were asked to go.
bool take_inhibited_positions(angle_set& targets);

// After a drive, for its record: the angles where the motors stand, and the H K L there. `aimed` is
// whether `hkl` holds those that the angles were calculated for.
void record_as_standing(angle_set& angles, hkl_rec& hkl, bool aimed);

// For a move without which nothing can go on: a failure is reported with the complaint, and a
// refusal runs the abort routine.
void drive_or_abort(angle_set& targets, const char* complaint = "");

// Drives to `ang`, whose PHI and CHI become the zone angles.
void drive_ang();

}  // namespace mirvo
