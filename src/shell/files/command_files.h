// Running a script on demand.
#pragma once

namespace mirvo {

// `ex`: puts standard input on a command file.
void exec();
// The title and heading that it would ask for, taken without a change.
void pass_exec();
// A line typed at the prompt begins a chain of command files: a file whose `ex` failed is still in
// one.
void begin_file_chain();
// Edits the initialisation script and replays it.
void ec();

}  // namespace mirvo
