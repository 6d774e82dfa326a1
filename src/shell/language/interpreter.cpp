// Takes the next command from the line, a list, a script or the editor, and runs it.
#include "shell/language/interpreter.h"

#include <utility>

#include "platform/waiting.h"
#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/command_files.h"
#include "shell/files/stored_lists.h"
#include "shell/language/abort.h"
#include "shell/language/aliases.h"
#include "shell/language/assignment.h"
#include "shell/language/command_table.h"
#include "shell/language/list_grammar.h"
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
int lines_read = 0;  // command lines, of a script or of the console

// A list that does not run, and takes the answers that its passes would ask for when the line is
// over. `own` is the rest of an entry that an abort gave up, or a line that a scan would have made
// a list of; in the first pass it comes before the entries of `list` from `first` on. A list that
// checks first then runs whole: `list`, or without entries `own`.
struct PassedList {
    Line own;
    EntryList list;
    int first = 0;
    bool checks_first = false;
    bool due = false;
};
PassedList passed_list;
// While one of its passes is taken, and in the checks only the first rows of the table ask.
bool passing_list = false;
bool passing_checks = false;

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
    ++lines_read;
    // A command line is no answer, whichever command reads the script that holds it.
    const Override reading_commands(silent_command, nullptr);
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
            // The rest of the line runs no command, but takes its answers; in a list the error
            // state has it checked.
            std::string_view rest = text;
            more_cmds = tokenize(max_words, rest);
            cmd_ptr = position_of(rest);
            line_given_up = more_cmds && !exec_on;
            refuse("\aALIAS: %s expands %s\n", alias->name.c_str(),
                   expansion ? "without end" : "to a line that is too long");
            return false;
        }
        line_buf = *expansion;
        cmd_ptr = 0;
        dprint(To::console, "cmd=%s\n", line_buf.c_str());
    }
}

// A list that does not run, and that one of its commands or entries fails, is only checked from
// there to its end.
void fail_passed_list() {
    check_mode = Pass::error;
    passing_checks = false;
}

void run_passing(const CommandRow& command, bool in_list) {
    const Override passing(passing_answers, true);
    const Override listed(exec_on, in_list);
    try {
        command.handler();
    } catch (const AnswersTaken& taken) {
        // It has changed nothing.
        if (taken.fails_list && passing_list) fail_passed_list();
    }
}

// A command that does not run still takes the answers written for it, which would otherwise run
// as commands. Its own handler asks them, and ends where it would act or be refused.
void pass_over(const CommandRow& command, bool in_list) {
    if (!command.asks || (passing_checks && &command >= &cmd_tab[check_cmds])) return;
    // A list that does not run keeps the checks of all its commands.
    if (passing_list) return run_passing(command, in_list);
    const PassingChecks checks;
    run_passing(command, in_list);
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
        const Override declared(silent_command, command->asks ? nullptr : command->name);
        command->handler();
    } else if (check_mode != Pass::checking || !running_an_entry()) {
        // Only a list's checks are followed by a pass that runs the command after all, and not
        // what stands behind `sc` on the line that started the list.
        pass_over(*command, exec_on || passing_list);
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
    try {
        // Quietly: none of it runs, an alias neither.
        const Override passing(passing_answers, true);
        if (!split_command()) return;
    } catch (const AnswersTaken&) {
        // An alias that was refused: the rest of the line is given up as well.
        return;
    }
    line_given_up = more_cmds;
    if (is_assignment()) return;
    if (const CommandRow* command = find_row(cmd_tab, args[0])) pass_over(*command, passing_list);
}

void pass_text(std::string_view text) {
    line_buf = text;
    cmd_ptr = 0;
    // An entry that starts a list ends this one, and `co` would go on with that.
    do {
        pass_given_up_command();
    } while (more_cmds && !passed_list.due);
}

void pass_entries(const EntryList& list, int first) {
    for (int i = first; i < list.count && !passed_list.due; ++i) {
        const int number = list.entries[i];
        if (number <= list_entries && !scan_tab[number].text.empty()) {
            pass_text(scan_tab[number].text);
        } else {
            fail_passed_list();
        }
    }
}

// False when the list failed there.
template <class Step>
bool pass_list_pass(bool checking, Step pass) {
    const Override mode(check_mode, checking ? Pass::checking : Pass::execution);
    const Override checks(passing_checks, checking);
    pass();
    return check_mode != Pass::error;
}

// The passes of a list that does not run, in their order. A list may start another in its place,
// and a circle of them must end.
bool pass_list_due() {
    if (!passed_list.due) return false;
    const PassingChecks checks;
    const Override listed(passing_list, true);
    for (int lists = 0; std::exchange(passed_list.due, false) && lists < max_expansions; ++lists) {
        const PassedList passing = passed_list;
        checks.begin_again();
        const bool checked = pass_list_pass(passing.checks_first, [&passing] {
            if (!passing.own.empty()) pass_text(passing.own);
            pass_entries(passing.list, passing.first);
        });
        if (!passing.checks_first || !checked || passed_list.due) continue;
        checks.begin_again();
        pass_list_pass(false, [&passing] {
            if (passing.list.count == 0) pass_text(passing.own);
            pass_entries(passing.list, 0);
        });
    }
    passed_list.due = line_given_up = more_cmds = false;
    return true;
}

void take_turn() {
    if (!exec_on) platform::check_signals();
    // Whatever ended the line meanwhile has ended this too.
    const bool given_up = std::exchange(line_given_up, false) && more_cmds;
    if (!more_cmds && pass_list_due()) return;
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
    passed_list = {};
    if (!exec_on) {
        line_given_up = more_cmds;
        return;
    }
    // A list keeps the rest of its entry for `co`, and it takes its answers with those behind it.
    if (more_cmds) passed_list.own = line_buf.view().substr(cmd_ptr);
    more_cmds = false;
}

void pass_line_as_list() {
    passed_list = {};
    passed_list.own = line_from_command();
    passed_list.checks_first = passed_list.due = true;
    more_cmds = false;
}

void pass_list_later(const EntryList& list, int first, bool checks_first) {
    // A list started by an entry of one that does not run takes its place, the rest of that entry
    // with it.
    if (passing_list) passed_list.own = {};
    passed_list.list = list;
    passed_list.first = first;
    passed_list.checks_first = checks_first;
    passed_list.due = true;
}

int line_serial() { return lines_read; }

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
