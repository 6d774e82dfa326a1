// The table of all commands.
#pragma once

#include <array>

namespace mirvo {

// A handler reads the words of the line, and calls `end_call` if the interpreter is to return.
struct CommandRow {
    const char* name;
    void (*handler)();
    // For a command that asks questions: takes the answers that its words ask for, and acts on
    // none. It is called in its place where it does not run, so that they are not run as commands.
    void (*pass_answers)() = nullptr;
};

inline constexpr int ncmds = 110;

// So many rows from the top also run in the checking pass of a list.
inline constexpr int check_cmds = 25;

// Searched in this order.
extern const std::array<CommandRow, ncmds> cmd_tab;

}  // namespace mirvo
