// The commands that run other programs, and those that name them.
#include "shell/console/escapes.h"

#include "display/video.h"
#include "platform/console.h"
#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/data_file.h"
#include "shell/files/file_commands.h"
#include "shell/files/file_names.h"
#include "shell/files/output_files.h"
#include "shell/language/interpreter.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// Keeps the names of the outside programs and runs them on the text console. The three naming
// commands share `name_program`, which stores a new name only if it fits, marks the settings as
// modified, and then reports the name in force. The commands that start a program go through
// `run_on_console`, so that the console mode is set again afterwards.
void name_program(Name& program, const char* kind) {
    if (has_word(1)) {
        if (!name_fits(args[1], program)) return;
        program = args[1];
        modified = true;
    }
    dprint(To::console, "%s %s is %s\n", has_word(1) ? "New" : "Current", kind, program.c_str());
}

}  // namespace

void run_on_console(const platform::Command& command) {
    platform::set_text_mode();
    command.run();
    set_console_mode();
}

void edit_file(std::string_view name) { run_on_console(platform::Command(ed_n).file(name)); }

void sh_cmd() {
    if (exec_on) return refuse("No 'sh' cmd during Scan Input\n");
    run_on_console(platform::Command::shell(has_word(1) ? line_from_command().substr(1) : ""));
}

// Without a number it shows the run before `run_number`: at 12 that is run 11. Only then is the
// data file closed for the browser and opened again afterwards; a numbered run leaves it alone.
void ty_cmd() {
    const bool last_run = !has_word(1);
    const LongText name = data_name(last_run ? run_number - 1 : int_word(1));
    stop_if_passing();
    if (last_run) clo_cmd();
    run_on_console(platform::Command(ty_n).file(name));
    if (!last_run || reopen_data()) return;
    dprint(To::console, "ERROR:  can not reopen data file %s\a", data_row.fname.c_str());
    // Only holds the message until a line is entered; the answer is not used.
    ask_yes();
}

void ed_cmd() { name_program(ed_n, "editor"); }
void cty_cmd() { name_program(ty_n, "browse program"); }
void gm_cmd() { name_program(game, "game"); }

}  // namespace mirvo
