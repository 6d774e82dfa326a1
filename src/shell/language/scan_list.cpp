// Starts lists, steps through their two passes, and continues them after an interrupt.
#include "shell/language/scan_list.h"

#include "geometry/position.h"
#include "hardware/e500.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/data_file.h"
#include "shell/files/saved_state.h"
#include "shell/files/stored_lists.h"
#include "shell/files/title.h"
#include "shell/language/interpreter.h"
#include "shell/language/list_grammar.h"
#include "shell/language/numbers.h"
#include "shell/language/outcome.h"
#include "shell/language/scan_progress.h"
#include "shell/language/words.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

EntryList exec_list;
int exec_index = 0;  // one past the entry that is running
Pass check_saved = Pass::execution;

// An entry may hold several commands. `co` runs it again, but not those that had been finished.
bool entry_running = false;
int commands_begun = 0;
int commands_finished = 0;

// Set only by `fail_command_file`, and over when the file is.
bool file_failed = false;

double zone_phi_saved = 0.0;
double zone_chi_saved = 0.0;

// The checks move nothing but the zone angles, which get back what they were when checking began.
// `change` sets the pass or the command file's failure.
template <class Change>
void change_checks(Change change) {
    const bool was_checking = only_checking();
    if (!was_checking) {
        zone_phi_saved = zone_phi;
        zone_chi_saved = zone_chi;
    }
    change();
    if (was_checking && !only_checking()) {
        zone_phi = zone_phi_saved;
        zone_chi = zone_chi_saved;
    }
}

void set_pass(Pass pass) {
    change_checks([pass] { check_mode = pass; });
}

// What is checked after a failure starts where the motors were last seen.
template <class Change>
void fail_checks(Change change) {
    if (!only_checking()) check_ang = last_positions;
    change_checks(change);
}

void rewind_list() {
    exec_index = commands_finished = 0;
    entry_running = false;
}

void sc_start() {
    // Should the positions fail to be read, there must be no unchecked list for `co` to run.
    list_held = false;
    // The list's checks are its own, but for a command file that has failed: a scan that it makes
    // a list of is only checked, as the rest of the file is.
    stop_checking();
    look(check_ang);
    sc_reset();
    list_held = exec_on = true;
    set_pass(file_failed ? Pass::error : Pass::checking);
    title_prompt();
}

// What a list that does not start would ask: its title and heading, and then what its passes ask.
void pass_list(const EntryList& list) {
    title_prompt();
    pass_list_later(list, 0, true);
}

[[gnu::format(printf, 1, 0)]] void say_refused(const char* format, std::va_list values) {
    vdprint(To::console, format, values);
    note_outcome(Outcome::refused);
}

void end_pass() {
    const bool failed = check_mode == Pass::error;
    if (check_mode != Pass::checking) {
        dprint(To::console, "Scan Execution %s\n", failed ? "Aborted" : "Done");
        drop_list();
    }
    stop_checking();
    rewind_list();
    // A list that a command file made is one of its scans.
    if (failed) fail_command_file();
}

}  // namespace

bool checks_under_way() { return check_mode != Pass::execution || file_failed; }

bool only_checking() { return checks_under_way() || passing_answers; }

PassingChecks::PassingChecks()
    : checked_(check_ang),
      start_(checks_under_way() ? check_ang : last_positions),
      zone_phi_(zone_phi),
      zone_chi_(zone_chi),
      points_(npts) {
    check_ang = start_;
}

void PassingChecks::begin_again() const {
    check_ang = start_;
    zone_phi = zone_phi_;
    zone_chi = zone_chi_;
}

PassingChecks::~PassingChecks() {
    check_ang = checked_;
    zone_phi = zone_phi_;
    zone_chi = zone_chi_;
    npts = points_;
}

void enter_error_state() {
    fail_if_passing();
    note_outcome(Outcome::failed);
    if (!exec_on && reading_command_file()) return fail_command_file();
    // Nothing moves in a replay anyway, so a failure there must not keep the settings behind it
    // from being made. A list that the replay made still has its own error state.
    if (!exec_on && init_load) return;
    fail_checks([] { check_mode = Pass::error; });
}

void fail_list() {
    note_outcome(Outcome::failed);
    if (exec_on) enter_error_state();
}

void fail_list_or_file() {
    fail_if_passing();
    note_outcome(Outcome::failed);
    if (exec_on) return enter_error_state();
    if (!init_load) fail_command_file();
}

void fail_command_file() {
    stop_if_passing();
    if (!reading_command_file() || file_failed) return;
    fail_checks([] { file_failed = true; });
}

void end_command_file() {
    change_checks([] { file_failed = false; });
}

void refuse(const char* format, ...) {
    fail_if_passing();
    std::va_list values;
    va_start(values, format);
    say_refused(format, values);
    va_end(values);
    fail_list();
}

void decline(const char* format, ...) {
    stop_if_passing();
    std::va_list values;
    va_start(values, format);
    say_refused(format, values);
    va_end(values);
}

void stop_checking() { set_pass(Pass::execution); }

void sc_cmd() {
    if (init_load) return;
    if (exec_file) {
        dprint(To::console, "SC: No 'sc' cmd during EXEC\n");
        return enter_error_state();
    }
    if (!passing_answers) save_cmd();
    const std::string_view line = line_from_command();
    std::string_view text = first_digit(line.substr(0, line.find(';')));
    EntryList parsed = exec_list;
    const bool understood = !has_word(1) || sc(parsed, text);
    if (understood && passing_answers) return pass_list(parsed);
    stop_if_passing();
    // A list that is running keeps its entries until a new one has been accepted.
    if (understood || !exec_on) exec_list = parsed;
    if (understood) return sc_start();
    list_held = false;
    refuse("SC: Syntax example: 5 10 4 9-2 (5 15)*2\a\n");
}

void co() {
    if (!list_held || exec_on) return decline("CO: No command list to execute.\n");
    exec_on = true;
    if (check_saved != Pass::execution) set_pass(check_saved);
}

void sc_one() {
    if (passing_answers) {
        title_prompt();
        return pass_line_as_list();
    }
    scan_tab[0].text = line_from_command();
    // What follows on the line is part of the entry, and runs with it.
    more_cmds = false;
    exec_list = {.entries = {0}, .count = 1};
    sc_start();
}

void sc_reset() {
    rewind_list();
    pt_index = 0;
    in_scan = peak_pending = list_held = false;
    size_chk();
}

int current_entry() { return entry_running ? exec_list.entries[exec_index - 1] : 0; }

bool running_an_entry() { return entry_running; }

bool list_step() {
    if (entry_running) commands_finished = 0;
    entry_running = false;
    if (exec_index >= exec_list.count) {
        end_pass();
        return false;
    }
    const int number = exec_list.entries[exec_index++];
    if (number > list_entries || scan_tab[number].text.empty()) {
        refuse("Scan %d is undefined \n", number);
        return false;
    }
    line_buf = scan_tab[number].text;
    dprint(To::console, "%d %s No. %d:  %s\n", exec_index,
           only_checking() ? "Checking " : "Executing", number, line_buf.c_str());
    entry_running = true;
    commands_begun = 0;
    return true;
}

bool begin_list_command() { return !entry_running || ++commands_begun > commands_finished; }

void hold_list() {
    const bool running = exec_on;
    // An abort with no list running must not change the pass of one that is held.
    if (running) check_saved = check_mode;
    // They will run when `co` goes on, and take their answers now.
    if (running) pass_list_later(exec_list, exec_index, check_mode == Pass::checking);
    if (entry_running) {
        --exec_index;
        commands_finished = std::max(commands_finished, commands_begun - 1);
    }
    exec_on = entry_running = false;
    stop_checking();
    // A list that a command file made was cut short.
    if (running) fail_command_file();
}

void drop_list() {
    exec_on = list_held = false;
    rewind_list();
    stop_checking();
}

}  // namespace mirvo
