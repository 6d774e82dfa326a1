// The interpreter: the one place where command lines become actions.
#pragma once

#include "shell/text.h"

namespace mirvo {

inline Line line_buf;
// The line holds another command behind a ";". This outlasts a call of the interpreter.
inline bool more_cmds = false;

// Runs commands until one ends the call (true) or a script is at its end (false).
bool interp();

// For a handler: the interpreter returns to the main loop after this command.
void end_call();

// For the abort routine: no command of the rest of the line runs. From a command file or a pipe,
// each still takes the answers written for it.
void give_up_line();

// The line from the start of the running command on, later commands included.
std::string_view line_from_command();

// Whether the running command is an assignment. A saved list of columns in a start-up script never
// is: an older one may begin with a column labelled "=".
bool is_assignment();

// What stands behind the "=" of that assignment, up to a ";". There ";;" stands for ";" itself.
Line take_assigned_text();

}  // namespace mirvo
