// Names and opens the data file of a run.
#include "shell/files/data_file.h"

#include "platform/drives.h"
#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/output_files.h"
#include "shell/language/interpreter.h"
#include "shell/language/numbers.h"

namespace mirvo {
namespace {

constexpr int few_clusters = 500;

// A negative run counts on from the highest, so that it too has a file of its own.
unsigned ordinal(int run) { return static_cast<std::uint16_t>(run); }

LongText directory_of(int run) {
    return LongText::format("%s%u", dp.c_str(), acd > 0 ? ordinal(run) / acd : 0);
}

void mk_datadir() {
    if (acd > 0 && ordinal(run_number) % acd == 0) make_run_directory();
}

// How many data files the scans that do not run would have begun.
LeftOnLine<int> runs_passed;

}  // namespace

std::int16_t next_run(int run) { return to_int16(run + 1).value_or(1); }

LongText data_name(int run) {
    // With a precision of 0, no thousands are no digit.
    return LongText::format("%s\\%s%.0u.%03u", directory_of(run).c_str(), df.c_str(),
                            ordinal(run) / 1000, ordinal(run) % 1000);
}

void make_run_directory() {
    forbid_while_passing("make a folder");
    const LongText name = directory_of(run_number);
    if (platform::is_directory(name) || platform::make_directory(name)) return;
    dprint(To::console, "ERROR:  cannot create directory %s.\n\a", name.c_str());
}

void ask_to_overwrite() {
    // A scan that does not run leaves its run's number to the next one on its line.
    int run = run_number;
    if (passing_answers) {
        for (int passed = runs_passed.from(0)++; passed > 0; --passed) run = next_run(run);
    }
    const LongText name = data_name(run);
    if (!platform::can_read(name)) return;
    dprint(To::console, "WARNING:  file %s already exists.  Enter <cr> to overwrite.\a",
           name.c_str());
    ask_yes();
}

void open_data() {
    // Without its folder there is no file to ask about.
    ask_to_overwrite();
    stop_if_passing();
    mk_datadir();
    const LongText name = data_name(run_number);
    if (switch_data(name, platform::OutputFile::Mode::replace)) return;
    dprint(To::console, "Error:  can not open data file %s\a\n", name.c_str());
    if (reopen_data()) {
        dprint(To::console, "Data file %s is still open.\n", data_row.fname.c_str());
    } else {
        dprint(To::console, "NO DATA FILE IS OPEN!");
    }
}

void size_chk() {
    const int clusters = platform::free_space().clusters;
    if (clusters >= few_clusters) return;
    dprint(To::console, "SIZE_CHK: Only %d clusters remain on disk\n\a", clusters);
}

}  // namespace mirvo
