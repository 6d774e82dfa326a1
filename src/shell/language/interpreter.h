// The interpreter: the one place where command lines become actions.
#pragma once

#include "shell/language/list_grammar.h"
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
// each still takes the answers written for it; in a list, which keeps them for `co`, they take
// them with the entries behind them (`pass_list_later`).
void give_up_line();

// For a scan that does not run: the line from it on would have been a list, and takes the answers
// of its two passes when the line is over. The rest of the line is its own.
void pass_line_as_list();
// When the line is over, a list that does not run takes the answers that its passes would ask
// for: with `checks_first` a checking pass from entry `first` on and then the whole list, or else
// the execution from `first` on.
void pass_list_later(const EntryList& list, int first, bool checks_first);

// How many command lines have been read.
int line_serial();

// What commands that do not run would have changed, for the next one on the same line: on another
// line it starts again from `usual`.
template <class Value>
class LeftOnLine {
public:
    Value& from(Value usual) {
        if (line_ != line_serial()) {
            line_ = line_serial();
            value_ = usual;
        }
        return value_;
    }

private:
    int line_ = -1;
    Value value_{};
};

// The line from the start of the running command on, later commands included.
std::string_view line_from_command();

// Whether the running command is an assignment. A saved list of columns in a start-up script never
// is: an older one may begin with a column labelled "=".
bool is_assignment();

// What stands behind the "=" of that assignment, up to a ";". There ";;" stands for ";" itself.
Line take_assigned_text();

}  // namespace mirvo
