// Takes the next command from the line, a list, a script or the editor, and runs it.
#include "shell/language/interpreter.h"

#include <utility>

#include "platform/waiting.h"
#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/command_files.h"
#include "shell/language/abort.h"
#include "shell/language/aliases.h"
#include "shell/language/assignment.h"
#include "shell/language/command_table.h"
#include "shell/language/numbers.h"
#include "shell/language/outcome.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"
#include "shell/override.h"
#include "shell/parameters/columns.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

constexpr int max_expansions = 50;  // for one line: as many as there are aliases

enum class CallState { running, ended, out_of_input };

CallState call_state = CallState::running;
std::size_t command_start = 0;  // positions in `line_buf`
std::size_t cmd_ptr = 0;
int expansions = 0;
// The rest of the line runs no command, but each takes its answers.
bool line_given_up = false;

std::size_t position_of(std::string_view rest) { return line_buf.size() - rest.size(); }

// False when this turn has no command to run.
bool next_line() {
    cmd_ptr = 0;
    expansions = 0;
    if (exec_on) return list_step();
    // An error state must not outlast the line it came from: the next one would only pretend.
    stop_checking();
    // The line that named a file is over: the file is read from here on, or a restart begins.
    begin_named_file();
    if (call_state != CallState::running) return false;
    const TextBuffer line = line_buf.buffer().first(Line::capacity);
    if (init_load || exec_file) {
        const ScriptLine read = read_input(line);
        if (read == ScriptLine::end) call_state = CallState::out_of_input;
        return read == ScriptLine::whole;
    }
    begin_file_chain();
    return edit_line(line, EditMode::new_line);
}

// False when the line has to be dropped.
bool expand_aliases() {
    for (;;) {
        const std::string_view text = skip_blanks(line_buf.view().substr(cmd_ptr));
        command_start = position_of(text);
        // The first start replays its scripts before it has any aliases. A restart must do the
        // same, or a short alias would capture lines of the saved state.
        const ListEntry* alias = restarting ? nullptr : find_alias(text);
        if (alias == nullptr) return true;
        const std::optional<Line> expansion = expand_alias(*alias, text);
        if (!expansion || ++expansions > max_expansions) {
            refuse("\aALIAS: %s expands %s\n", alias->name.c_str(),
                   expansion ? "without end" : "to a line that is too long");
            return false;
        }
        line_buf = *expansion;
        cmd_ptr = 0;
        dprint(To::console, "cmd=%s\n", line_buf.c_str());
    }
}

// A command that does not run still takes the answers written for it, which would otherwise run
// as commands.
void pass_over(const CommandRow& command) {
    if (command.pass_answers == nullptr) return;
    const Override passing(passing_answers, true);
    command.pass_answers();
}

void run_command() {
    const CommandRow* command = find_row(cmd_tab, args[0]);
    if (command == nullptr) {
        if (only_checking()) enter_error_state();
        // A line of blanks, or the nothing between two ";", names no command at all.
        const std::string_view text = line_from_command();
        if (!text.empty() && !text.starts_with(';')) note_outcome(Outcome::not_understood);
        dprint(To::console, "command not found: %s\n", args[0].c_str());
    } else if (!only_checking() || command < &cmd_tab[check_cmds]) {
        command->handler();
    } else if (check_mode != Pass::checking) {
        // Only a list's checks are followed by a pass that runs the command after all.
        pass_over(*command);
    }
}

// False when the line has to be dropped.
bool split_command() {
    if (!expand_aliases()) return false;
    std::string_view text = line_from_command();
    more_cmds = tokenize(max_words, text);
    cmd_ptr = position_of(text);
    return true;
}

void pass_given_up_command() {
    // Quietly: none of it runs, an alias neither.
    const Override passing(passing_answers, true);
    if (!split_command()) return;
    line_given_up = more_cmds;
    if (is_assignment()) return;
    if (const CommandRow* command = find_row(cmd_tab, args[0])) pass_over(*command);
}

void take_turn() {
    if (!exec_on) platform::check_signals();
    // Whatever ended the line meanwhile has ended this too.
    const bool given_up = std::exchange(line_given_up, false) && more_cmds;
    if (!std::exchange(more_cmds, false) && !next_line()) return;
    if (given_up) return pass_given_up_command();
    if (!split_command()) return;
    if (exec_on) {
        if (!begin_list_command()) return;
        // Only now, when the list knows which command `co` will have to go on with.
        platform::check_signals();
    }
    if (!is_assignment()) return run_command();
    const int found = assign(args[0], args[2], args[3], args[4], old_value);
    if (found == no_variable) note_outcome(Outcome::not_understood);
    if (found == no_value) note_outcome(Outcome::refused);
}

}  // namespace

bool interp() {
    call_state = CallState::running;
    while (call_state == CallState::running) {
        forget_outcome();
        run_to_abort_point(take_turn);
        name_unmade_command();
    }
    return call_state == CallState::ended;
}

void end_call() { call_state = CallState::ended; }

void give_up_line() {
    // A list keeps the rest of its entry for `co`.
    line_given_up = more_cmds && !exec_on;
    more_cmds = line_given_up;
}

std::string_view line_from_command() { return line_buf.view().substr(command_start); }

bool is_assignment() { return args[1] == "=" && !(init_load && is_saved_column_list(args[0])); }

Line take_assigned_text() {
    std::string_view rest = line_from_command();
    rest = skip_blanks(rest.substr(rest.find('=') + 1));
    Line text;
    while (!rest.empty() && (rest.front() != ';' || rest.starts_with(";;"))) {
        text.append(rest.substr(0, 1));
        rest.remove_prefix(rest.front() == ';' ? 2 : 1);
    }
    more_cmds = !rest.empty();
    cmd_ptr = position_of(rest) + (more_cmds ? 1 : 0);
    return text;
}

}  // namespace mirvo
