// Brings the program up, runs the interpreter until it is told to leave, and restarts on `rest`.
#include "shell/startup/startup.h"

#include <cstdlib>

#include "display/video.h"
#include "geometry/orientation.h"
#include "geometry/position.h"
#include "geometry/reflections.h"
#include "hardware/analyser.h"
#include "hardware/crate_controller.h"
#include "hardware/e500.h"
#include "platform/console.h"
#include "platform/programs.h"
#include "platform/signals.h"
#include "shell/console/divert.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/command_files.h"
#include "shell/files/data_file.h"
#include "shell/files/file_commands.h"
#include "shell/files/file_names.h"
#include "shell/files/orientation_report.h"
#include "shell/files/output_files.h"
#include "shell/files/saved_state.h"
#include "shell/files/stored_lists.h"
#include "shell/files/title.h"
#include "shell/language/abort.h"
#include "shell/language/assignment.h"
#include "shell/language/command_table.h"
#include "shell/language/interpreter.h"
#include "shell/language/outcome.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/parameters/replayed_labels.h"
#include "shell/startup/leaving.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

constexpr Name pid_file = "c:\\mirvo\\pidfile";
constexpr const char* null_device = "nul";
constexpr const char* printer_device = "prn";

std::int16_t run_save = 0;

// Until a start or restart is over, the settings are a mixture that must not be saved.
bool started = false;

Name get_tty() { return platform::console_name; }

void read_command_line(std::span<char* const> words) {
    if (!words.empty()) vars_file = words[0];
    if (words.size() > 1) init_file = words[1];
    if (words.size() > 2) debug = 1;
    in_dev = words.size() > 2 ? tty_name : Name(null_device);
}

void trace_table_sizes() {
    trace(1, " Number of commands = %d\n", ncmds);
    trace(1, " Number of ivars = %d\n", nivars);
    trace(1, " Number of dvars = %d\n", ndvars);
    trace(1, " Number of lvars = %d\n", nlvars);
    trace(1, " Number of rvars = %d\n", nrvars);
    trace(1, " Number of svars = %d\n", nsvars);
    trace(1, " Number of prohib= %d\n", nprohib);
}

// Returns whether the script was there and ran up to an `end`.
bool replay(const Name& script) {
    const ReplayedLabels labels;
    assign_io(script, in_dev);
    const bool ended = interp();
    if (exec_on) drop_list();
    stop_checking();
    return ended;
}

void replay_scripts() {
    line_not_understood = false;
    const bool ended = replay(vars_file);
    const bool garbled = line_not_understood;
    // A line that was only too long has been reported as such.
    if ((garbled || !ended) && platform::exists(vars_file)) {
        eprint("\n\a%s is damaged or lacks its end line: check the settings\n", vars_file.c_str());
    }
    replay(init_file);
    more_cmds = false;
    init_load = false;
    in_dev = diverted ? divert_dev : tty_name;
    assign_io(in_dev, in_dev);
}

bool write_pid_file() {
    platform::OutputFile file;
    return file.open(pid_file, platform::OutputFile::Mode::replace) &&
           file.write(Name::format("%ld\n", platform::process_id()));
}

// Where the data go comes from the scripts, which may be damaged, and only at the prompt can the
// operator say anew. So a start that cannot open the data file comes there with the first data
// path, and names the line that set the one that failed.
void open_first_data_file() {
    if (acd > 0) make_run_directory();
    if (reopen_data()) return;
    const InputPlace place = replayed_place("dp");
    const Line line =
        place.line > 0 ? Line::format("Line %d of %s: ", place.line, place.source.c_str()) : Line();
    eprint("\n\a%sno data file can be opened as %s: the data path is left empty for fi to set\n",
           line.c_str(), data_row.fname.c_str());
    dp = Name();
    data_row.fname = data_name(run_number);
    modified = true;
    dprint(To::console, "NO DATA FILE IS OPEN!\n");
}

void open_streams() {
    if (!write_pid_file() || !prn_fp.open(printer_device, platform::OutputFile::Mode::append)) {
        platform::set_text_mode();
        stdout_print("\n\aAccess to file %s, %s or %s??\n", pid_file.c_str(), printer_device,
                     data_row.fname.c_str());
        throw platform::Shutdown{EXIT_FAILURE};
    }
    open_first_data_file();
    printer_row.fp = names_nothing(printer_row.fname) ? nullptr : &prn_fp;
    tty_row.fp = names_nothing(tty_row.fname) ? nullptr : &standard_output;
}

void print_status() {
    dprint(To::console, "\n%s %s\n", exp.c_str(), head.c_str());
    fi_show();
    print_frz();
    dprint(To::console, "\n");
}

// Everything from the restart point on.
void load_settings(bool first_start) {
    started = false;
    replay_scripts();
    dprint(To::console, "\n");
    in();
    mca_irq_mask();
    data_row.fname = data_name(run_number);
    set_console_mode();
    if (first_start) open_streams();
    install_divert();
    read_stored_lists();
    run_to_abort_point([] { look(ang); });
    keep_zone(ang);
    print_status();
    if (!first_start) run_number = run_save;
    restarting = leave = exec_file = false;
    started = true;
}

void start(std::span<char* const> words) {
    platform::signal_handlers.interrupt = abandon;
    platform::signal_handlers.crash = stop_running_motors;
    tty_name = get_tty();
    assign_io(tty_name, tty_name);
    v_cmd();
    dprint(To::console, "Wait");
    set_default_reflections();
    read_command_line(words);
    trace_table_sizes();
    cam_init();
    init_load = true;
    trace(1, "\nTERM = %s\n", platform::terminal_type());
    load_settings(true);
}

void give_console_back() {
    // The rest of a script's last line ends with it, or it could start that script for ever.
    more_cmds = false;
    assign_io(in_dev, in_dev);
    init_load = exec_file = false;
    drop_list();
    end_command_file();
}

void main_loop() {
    while (!leave) {
        // A `slot` replay begins and ends within one call of the interpreter, which holds its
        // labels.
        const ReplayedLabels labels;
        interp();
        if (restarting) {
            load_settings(false);
        } else if (exec_file || init_load) {
            give_console_back();
        }
    }
}

// What `rest` has named, for when its line is over.
Name restart_script;
bool restart_shown = false;

// Saves first: what is set stands, also when the script cannot be read.
bool can_restart_with(const Name& script) {
    save_cmd();
    if (platform::can_read(script)) return true;
    dprint(To::console, "RESTART: cannot open file %s\n", script.c_str());
    return false;
}

bool begin_restart() {
    // What the rest of the line made is saved with the rest, and that rest may have taken the
    // script away.
    if (!can_restart_with(restart_script)) return false;
    vars_file = restart_script;
    if (!restart_shown) in_dev = null_device;
    restarting = init_load = true;
    exec_file = false;
    run_save = run_number;
    end_call();
    return true;
}

bool can_replay_init_file() {
    if (platform::can_read(init_file)) return true;
    dprint(To::console, "SLOTS: cannot open file %s\n", init_file.c_str());
    return false;
}

bool begin_slot_replay() {
    // The rest of the line may have taken the script away.
    if (!can_replay_init_file()) return false;
    // The script takes the place of the command file, as another file of `ex` would.
    if (exec_file) eprint("\n\aSLOTS: The rest of the command file is not run\n");
    assign_io(init_file, in_dev);
    init_load = true;
    return true;
}

}  // namespace

int run_program(std::span<char* const> words) {
    int status = EXIT_SUCCESS;
    try {
        start(words);
        main_loop();
    } catch (const platform::Shutdown& shutdown) {
        status = shutdown.status;
        leave_in_order(started);
    } catch (const std::exception& error) {
        status = EXIT_FAILURE;
        eprint("\n\amirvo: %s\n", error.what());
        leave_in_order(started);
    }
    close_streams();
    platform::set_text_mode();
    const bool state_lost = started && (modified || lists_changed);
    return status == EXIT_SUCCESS && state_lost ? EXIT_FAILURE : status;
}

std::optional<std::string_view> unfit_script_name(std::span<char* const> words) {
    for (const std::string_view word : words.first(std::min<std::size_t>(words.size(), 2))) {
        if (word.size() > Name::capacity) return word;
    }
    return std::nullopt;
}

bool refused_in_list(const char* name) {
    if (exec_on) refuse("%s: Not allowed in a scan list\n\a", name);
    return exec_on;
}

void restart() {
    if (!has_word(1)) return dprint(To::console, "\aRESTART: Arg[1] = `VARS' filename\n");
    if (refused_in_list("RESTART")) return;
    // In a start-up script, saving would write half-loaded settings over the whole ones.
    if (!started || script_named()) {
        return eprint("\n\aRESTART: Not allowed in a start-up script\n");
    }
    if (!name_fits(args[1], vars_file)) return;
    const Name script = args[1];
    if (!can_restart_with(script)) return;
    read_from_next_line(Reading::script, begin_restart);
    restart_script = script;
    restart_shown = has_word(2);
}

void slots() {
    if (refused_in_list("SLOTS")) return;
    // A script that replayed itself would never end.
    if (init_load || script_named()) return eprint("\n\aSLOTS: Not allowed in a start-up script\n");
    if (can_replay_init_file()) read_from_next_line(Reading::script, begin_slot_replay);
}

}  // namespace mirvo
