// Writes what a reader needs to know of a run before its points.
#include "shell/files/data_header.h"

#include "platform/drives.h"
#include "shell/files/data_file.h"
#include "shell/files/orientation_report.h"
#include "shell/files/output_files.h"
#include "shell/files/records.h"
#include "shell/files/stored_lists.h"
#include "shell/files/title.h"
#include "shell/language/interpreter.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/scan_progress.h"
#include "shell/language/variables.h"
#include "shell/override.h"
#include "shell/parameters/integration.h"
#include "shell/startup/date_text.h"

namespace mirvo {
namespace {

void print_orientation() {
    // With no stream in its row the TTY gets none of the parameters; the row has its own stream
    // back when the function returns.
    const Override not_on_tty(tty_row.fp, nullptr);
    // The flag is cleared once this is printed, so the printer gets the parameters with the first
    // header after a change, not with each run.
    print_params(new_hdr ? To::all : To::data);
    new_hdr = false;
}

void print_file_line() {
    const platform::DiskSpace disk = platform::free_space();
    dprint(To::all, "\nData File = %s with %dx%dx%d free bytes", data_row.fname.c_str(),
           disk.clusters, disk.sectors_per_cluster, disk.bytes_per_sector);
    if (!integrating()) return;
    dprint(To::all, ", INTEGRATE %s MOTOR %.4f to %.4f at speed %d",
           mot_label[intg_rec.mot_idx].c_str(), intg_rec.start, intg_rec.stop, intg_rec.spd);
}

// Goes on with the line that data_header began: run 12 has put "#  12, " in front of the scan's
// letter.
void print_scan_line(const ScanKind& kind) {
    if (const int entry = current_entry()) {
        dprint(To::all, "%c%d Scan (%s %d), Monitor = %.1e, %s\n", kind.letter, kind.number,
               sf.c_str(), entry, kind.monitor, date_str());
    } else {
        dprint(To::all, "%c%d Scan (No. %d),  Monitor = %.1e, %s  \n", kind.letter, kind.number, 0,
               kind.monitor, date_str());
    }
}

}  // namespace

void data_header(const ScanKind& kind) {
    // Comes first: it settles the file that print_file_line names, and for a scan that is only
    // checked it throws before the run number or the sums change.
    open_data();
    const Record whole;
    print_orientation();
    print_file_line();
    dprint(To::all, "\n> %s", line_buf.c_str());
    dprint(To::all, "\n> %s  %s\n#%4d, ", exp.c_str(), head.c_str(), run_number);
    // Advanced only here, because the file's name and the header's "#" both need the old number.
    run_number = next_run(run_number);
    modified = true;
    print_scan_line(kind);
    col_heads(To::all, Counters::shown, integrating());
    sum_cts = sum_mom = sum_off = 0.0;
}

void phd_cmd() { data_header({.letter = 'U', .number = 0, .monitor = real_word(1)}); }

}  // namespace mirvo
