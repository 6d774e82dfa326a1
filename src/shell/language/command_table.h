// The table of all commands.
#pragma once

#include <array>

namespace mirvo {

// A handler reads the words of the line, and calls `end_call` if the interpreter is to return.
struct CommandRow {
    const char* name;
    void (*handler)();
    // For a command that may ask questions. Where it does not run, its handler is still called
    // while `passing_answers` is set, so that it takes the answers written for it and these do not
    // run as commands; it stops where it would act.
    bool asks = false;
};

inline constexpr int ncmds = 110;

// So many rows from the top also run in the checking pass of a list.
inline constexpr int check_cmds = 25;

// Searched in this order.
extern const std::array<CommandRow, ncmds> cmd_tab;

}  // namespace mirvo
