// The names of the data files, one to a run.
#pragma once

#include <cstdint>

#include "shell/text.h"

namespace mirvo {

inline Name dp;  // stands directly in front of the directory's number
inline Name df;
// Runs to a directory; with 0 all are in directory number 0.
inline std::int16_t acd = 0;
// The variable `#`: the run of the next header.
inline std::int16_t run_number = 0;
// The number that follows a run: after the largest, 1.
std::int16_t next_run(int run);

// Has room for the longest prefix and base name: cut short, two runs would share a file.
LongText data_name(int run);

// Makes the directory of the next run, unless it is there.
void make_run_directory();

// The warning that the next run's file exists, which waits for Enter.
void ask_to_overwrite();
// Makes the next run's file the data file, after that warning.
void open_data();

// Warns when the disk is nearly full.
void size_chk();

}  // namespace mirvo
