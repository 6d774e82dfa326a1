// Tables of positions. With any word behind the command they also go to the data file.
#include "motion/position_commands.h"

#include "geometry/angle_calculation.h"
#include "geometry/calculate_commands.h"
#include "geometry/energy.h"
#include "geometry/position.h"
#include "hardware/e500.h"
#include "motion/drive.h"
#include "motion/limits.h"
#include "shell/files/output_files.h"
#include "shell/files/records.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

To destination() { return has_word(1) ? To::all : To::console; }

void print_motors(To dest, const angle_set& angles, const char* title) {
    const Record whole;
    dprint(dest, "\n%s:\n", title);
    for (int first = 0; first < nmot; first += motors_per_row) {
        motor_label_row(dest, first);
        dprint(dest, "\n");
        motor_angle_row(dest, angles, first);
        dprint(dest, "\n");
    }
}

// The switch report goes to the console alone, also where the table goes to the data file.
void show_motors(const angle_set& angles, const char* title) {
    print_motors(destination(), angles, title);
    limit_check();
}

}  // namespace

void wh() {
    const To dest = destination();
    look(ang);
    // Works from the positions just read, so it has to follow `look`.
    acal(ang, show_hkl);
    dprint(dest, "\nWH:\n");
    // Heads and row must be given the same choice of counters, or the columns no longer match.
    col_heads(dest, Counters::left_out, integrating());
    data_point(dest, ang, show_hkl, Counters::left_out);
    limit_check();
    if (efix != 0) return;
    const double energy = k_to_kev(calc_wv());
    // `calc_wv` gives 2 pi / lambda and not the wavelength, which is also what `k_to_kev` takes.
    dprint(dest, "Two Pi/Lambda = %f, Energy = %f keV, MDSTAR = %f\n", calc_wv(), energy, mds);
}

void look_cmd() {
    look(ang);
    show_motors(ang, "LOOK");
}

void ppk_cmd() {
    if (!peak_measured) return decline("PPK: No peak measured\a\n");
    show_motors(peak_ang, "PPK ");
}

void announce_peak() {
    if (!only_checking()) show_motors(peak_ang, "MPK ");
}

// The zone is kept from `place` even when the drive fell short; only the result tells the caller.
// `line_up` passes that result on as its own, while `mpk_cmd` drops it.
bool finish_at(angle_set& place) {
    const bool reached = move_to(place) == 0;
    blank_line();
    dprint(To::console, "\n");
    keep_zone(place);
    return reached;
}

void mpk_cmd() {
    if (!peak_measured) {
        // While lines are only checked, the scans ahead of this one have measured nothing, so a
        // missing peak is passed over in silence.
        if (!only_checking()) dprint(To::console, "MPK: No peak measured, nothing moved\a\n");
        return;
    }
    announce_peak();
    finish_at(peak_ang);
}

}  // namespace mirvo
