// The program's life: start, restart and the main loop.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace mirvo {

// Takes the words of the command line behind the program's name, and returns the exit status. The
// words have passed `unfit_script_name`.
int run_program(std::span<char* const> words);
// A script that those words name, and that the program would refuse: too long to keep whole. Known
// before the PC is put together, which lays down its files.
std::optional<std::string_view> unfit_script_name(std::span<char* const> words);

void restart();
void slots();
void v_cmd();

// Refuses a command that would replay a script, if a list is running: its moves would be skipped.
bool refused_in_list(const char* name);

}  // namespace mirvo
