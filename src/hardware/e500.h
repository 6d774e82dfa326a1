// The E500 stepping-motor controllers. Nothing else talks to them.
#pragma once

#include <cstdint>

#include "shell/parameters/motor_table.h"

namespace mirvo {

inline constexpr int e500_channels = 8;

// The bits of a status word.
inline constexpr std::uint32_t moving_bit = 1 << 2;
inline constexpr std::uint32_t low_switch_bit = 1 << 6;
inline constexpr std::uint32_t high_switch_bit = 1 << 7;

// The normal speeds must be sent before the next move. `set_speed` clears this.
inline bool restore_spd = true;
// For the abort routine: the number of the motor that reached a limit switch, or 0.
inline int limit_mot = 0;
// What `look` last read from the controllers.
inline angle_set last_positions{};

// The positions of the motors in use; while moves are only checked, where they would be.
void look(angle_set& angles);

// Moves the motors that are not inhibited, and returns when all stand. A limit switch or Ctrl-C
// gives the operation up.
void move_mot(const angle_set& deltas);
// Sends the stop command to every motor, if a move is being followed.
void stop_running_motors();

// Whether this many degrees can be written as steps of a motor.
bool fits_controller(int m, double degrees);
// Whether a move's stages can, and the position register will hold where they lead.
bool move_fits(int m, double delta);

std::uint32_t mot_status(int m);
void set_pos(int m, double angle);

struct Speed {
    double ramp;  // seconds
    int rate;     // pulses a second
};

void set_speed(int m, double ramp, int rate);
void reset_speeds();
Speed read_mot(int m);

}  // namespace mirvo
