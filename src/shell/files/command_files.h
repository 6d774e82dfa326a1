// Running a script on demand.
#pragma once

namespace mirvo {

// `ex`: has a command file read from the next line on.
void exec();
// A line typed at the prompt begins a chain of command files: a file whose `ex` failed is still in
// one.
void begin_file_chain();
// Edits the initialisation script and replays it.
void ec();

// A file or script that a command names is read from the line after the command's own, so that the
// rest of that line runs as it was meant to, typed or read.
enum class Reading {
    command_file,
    // The initialisation script, or the scripts of a restart. Begun before its line is over, it
    // would take the rest of the line into its replay, so nothing can be named behind it.
    script,
};

// The line has named a script: `ex`, `slot` and `rest` refuse.
bool script_named();
// For `ex`, `slot` and `rest`, once they have accepted their line: `begin` starts the reading when
// the line is over, or returns false, and the lines go on from where they came. A command file
// named before on the line hands over to it, and begins now, as its own `ex` would.
void read_from_next_line(Reading reading, bool (*begin)());
// Begins what the line named, if anything. The interpreter calls it before it takes a line.
void begin_named_file();

}  // namespace mirvo
