// Where commands are coming from, and the names that start-up works with.
#pragma once

#include "shell/text.h"

namespace mirvo {

// A start-up script is being replayed: nothing moves, and strings can be assigned.
inline bool init_load = false;
// From an accepted `rest` until its restart is over.
inline bool restarting = false;
// A command file is being read. The whole first start counts as one.
inline bool exec_file = true;
// A command file of `ex` is being read, rather than a start-up script.
inline bool reading_command_file() { return exec_file && !init_load; }
// `end` has been given.
inline bool leave = false;

inline Name vars_file = "c:\\mirvo\\mrv_vars.";
inline Name init_file = "c:\\mirvo\\mrv_init.";

inline Name tty_name;
// Where standard output goes: the console, or "nul" during a silent replay.
inline Name in_dev;

}  // namespace mirvo
