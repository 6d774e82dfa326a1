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
// rest of that line runs as it was meant to, typed or read. `begin` starts the reading then.
void read_from_next_line(void (*begin)());
// Begins what was named, if anything. The interpreter calls it before it takes a line, and so does
// a command that names another file, which must know where the lines before it come from.
void begin_named_file();

}  // namespace mirvo
