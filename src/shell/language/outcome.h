// How the command that runs ends. What a replay prints goes nowhere, so there the error stream
// names each command that did not do its work.
#pragma once

namespace mirvo {

// In the order of their weight. `failed`: the command went ahead, and did not get to its end, or
// went on without what it needed. `refused`: what it would set stays as it was, even if the abort
// routine then failed it too. `not_understood`: no command or variable has that name.
enum class Outcome { made, failed, refused, not_understood };

// The running command ends so, unless it has a weightier outcome already.
void note_outcome(Outcome how);

// For the interpreter: before each command, and after it, however it ended. In a replay of a
// start-up script the error stream then names the command that was not made, with its line.
void forget_outcome();
void name_unmade_command();

// A line of a replay was not understood since this was last cleared: its file may be damaged.
inline bool line_not_understood = false;

}  // namespace mirvo
