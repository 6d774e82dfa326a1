// `fi`, `md`, `clo` and `cm`.
#include "shell/files/file_commands.h"

#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/data_file.h"
#include "shell/files/data_header.h"
#include "shell/files/file_names.h"
#include "shell/files/output_files.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

// A name under which no data file can be opened is not kept, nor saved for the next start.
void fi_data(Name& part, std::string_view name, const char* failure) {
    if (!name_fits(name, part)) return;
    dprint(To::console, "%s file was: %s\n", data_row.label, data_row.fname.c_str());
    // data_name reads `df` and `dp`, one of which `part` refers to, so the new name must stand
    // there before the file can be tried; `had` puts the old one back on failure. With `dp`
    // "c:\d", `acd` 0 and run 12, the base name "tin" gives "c:\d0\tin.012".
    const Name had = part;
    part = name;
    const LongText file = data_name(run_number);
    // Appends, where the open_data of a header replaces: a file that is there already keeps what
    // it holds.
    if (switch_data(file, platform::OutputFile::Mode::append)) {
        dprint(To::console, "New %s file is: %s\n", data_row.label, data_row.fname.c_str());
    } else {
        decline("FI: ERROR, %s: %s\a\n", failure, file.c_str());
        part = had;
    }
    new_hdr = modified = true;
}

// The first two letters are enough: "st" gives the row whichever standard stream the caller
// passed. A declined name leaves the row alone, and the last message shows what it is still set
// to.
void fi_stream(std::string_view name, OutputRow& row, const char* standard_name,
               platform::OutputFile& standard_stream) {
    if (names_nothing(name)) {
        row.fp = nullptr;
        row.fname = "null";
    } else if (name.starts_with("st")) {
        row.fp = &standard_stream;
        row.fname = standard_name;
    } else {
        decline("FI: ERROR\a\n");
    }
    dprint(To::console, "%s file set to: %s\n", row.label, row.fname.c_str());
}

void fi_set(std::string_view name, char selector) {
    switch (selector) {
        case 'd': return fi_data(df, name, "FILE");
        case 'p': return fi_data(dp, name, "Can't open file");
        case 'l': return fi_stream(name, printer_row, "prn", prn_fp);
        case 't': return fi_stream(name, tty_row, "stdout", standard_output);
        default: decline("FI:\a Arg?\n");
    }
}

// A comment takes the rest of the input.
void comment(To destination) {
    dprint(To::console, "Enter comments for data file\n");
    // The way out is the end of the input: Ctrl-D on an empty line, or the end of the script. A
    // line longer than `line` holds is written as several.
    for (Text<78> line;;) {
        dprint(To::console, "> ");
        if (!read_input_piece(line.buffer())) return;
        dprint(destination, "%s\n", line.c_str());
    }
}

}  // namespace

void fi_show() {
    for (const OutputRow& row : file_tab)
        dprint(To::console, "%s file = %s\n", row.label, row.fname.c_str());
    dprint(To::console, "\n");
}

void fi_cmd() {
    if (restarting) return;
    // "fi tin" sets the base name, as 'd' stands in for a missing second word; "fi tin p" sets the
    // prefix.
    if (has_word(1)) return fi_set(args[1], has_word(2) ? args[2].front() : 'd');
    dprint(To::console, "FI: args = fname, ('d' 'p' 'l' 't') \nCURRENT FILES:\n\n");
    fi_show();
}

void md_cmd() {
    if (!has_word(1)) return dprint(To::console, "Directory name?\n");
    if (platform::exists(args[1])) return dprint(To::console, "Directory already exists.\n\a");
    // A command that is only checked gets this far: the name is looked up, but no folder is made.
    stop_if_passing();
    if (platform::make_directory(args[1])) return;
    dprint(To::console, "ERROR:  cannot create directory %s.  Enter <cr> to continue.\a",
           args[1].c_str());
    ask_yes();
}

void clo_cmd() {
    close_data();
    dprint(To::console, "File %s has been closed.\n", data_row.fname.c_str());
}

// Where it does not run, nothing is printed: it takes the comment, and keeps it from every file.
void cm_cmd() { comment(To::all); }

}  // namespace mirvo
