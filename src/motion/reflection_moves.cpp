// From Miller indices, or from the table of reflections, to a move.
#include "motion/reflection_moves.h"

#include <optional>

#include "geometry/angle_calculation.h"
#include "geometry/angles.h"
#include "geometry/energy.h"
#include "geometry/orientation.h"
#include "geometry/position.h"
#include "geometry/reflections.h"
#include "geometry/zone.h"
#include "hardware/e500.h"
#include "motion/count_point.h"
#include "motion/drive.h"
#include "shell/files/orientation_report.h"
#include "shell/files/output_files.h"
#include "shell/files/records.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

// A monitor up to this means a move without a count. A monitor word left out reads as 0, so `br`
// with H K L alone just drives.
constexpr double least_monitor = 0.5;

void br(hkl_rec& hkl, double monitor, bool keep) {
    const angle_set here = present_angles();
    // The zone has to be settled first: `use_zone` puts it into the target, and `ca` works out the
    // angles from there.
    if (!follow_zone(indices_of(hkl))) return refuse("BR: Can't calculate zone\n");
    angle_set target = here;
    use_zone(target);
    if (ca(target, hkl) != 0) return refuse("BR: Can't calculate hkl\n");
    // Done after `ca`, so 2-theta and theta are still those calculated for the H K L, while PHI
    // and CHI return to where they stood before the move.
    if (keep) {
        target[PHI] = here[PHI];
        target[CHI] = here[CHI];
    }
    if (move_to(target) != 0 || pretending() || monitor <= least_monitor) return;
    // The record shows where the motors stand, and the H K L there: `pbr` has kept PHI and CHI.
    record_as_standing(target, hkl, !keep);
    // Counts before the row is written, since the row shows the counters.
    count(monitor);
    const Record whole;
    dprint(To::all, "\nBR:\n");
    col_heads(To::all, Counters::shown, integrating());
    data_point(To::all, target, hkl, Counters::shown);
    dprint(To::all, "MON = %.4g\n", monitor);
}

struct ZoneAngles {
    double phi;
    double chi;
};

std::optional<ZoneAngles> show_zone() {
    const Vector a = real_words<3>(1);
    const Vector b = real_words<3>(4);
    ZoneAngles angles{};
    // Parallel vectors such as 1 1 0 and 2 2 0 end here. So does a second vector that was left
    // out, since absent words read as 0.
    if (!zone(a, b, angles.phi, angles.chi)) {
        dprint(To::console, "\aZONE: Cross Product = 0\n");
        return std::nullopt;
    }
    dprint(To::console, "ZO: hkla = %.3f %.3f %.3f, hklb = %.3f %.3f %.3f\n", a[0], a[1], a[2],
           b[0], b[1], b[2]);
    dprint(To::console, "Phi: %9.4f  Chi: %9.4f\n", angles.phi, angles.chi);
    return angles;
}

// 2-theta, omega, PHI and CHI.
using Observed = std::array<double, 4>;

Observed observed_here() {
    look(ang);
    // Omega is theta's distance from half of 2-theta: 2-theta 30 and theta 17 give 2. `gor` adds
    // it back to half of the 2-theta that holds at its own wavelength.
    return {ang[TTH], ang[TH] - ang[TTH] / 2, ang[PHI], ang[CHI]};
}

// Whatever can fail is read first, so that a reflection is never half replaced.
void store_reflection(int row) {
    const Vector hkl = real_words<3>(2);
    // The long form gives all four angles in words 5 to 8, with counts and monitor behind them.
    // The short form, which `pkup` composes, takes the angles from where the motors stand and
    // keeps the row's counts for now.
    const bool typed = has_word(8);
    const auto [tth, omega, phi, chi] = typed ? real_words<4>(5) : observed_here();
    const auto [counts, monitor] =
        typed ? real_words<2>(9) : std::array{refl_tab.cts[row], refl_tab.mon[row]};
    // Stored as q and not as an angle, so that the row still holds after a change of wavelength;
    // `gor` turns it back with `q_to_tth`.
    refl_tab.t[row] = tth_to_q(tth);
    refl_tab.set_indices(row, hkl);
    refl_tab.w[row] = omega;
    refl_tab.p[row] = phi;
    refl_tab.c[row] = chi;
    refl_tab.cts[row] = counts;
    refl_tab.mon[row] = monitor;
}

}  // namespace

void br_cmd() {
    hkl_rec hkl = record_of(real_words<3>(1));
    br(hkl, real_word(4), args[0].front() == 'p');
}

void cz_cmd() { show_zone(); }

void mz_cmd() {
    const auto angles = show_zone();
    if (!angles) return;
    look(ang);
    ang[PHI] = angles->phi;
    ang[CHI] = angles->chi;
    // The zone is kept before the drive, so it stays the new one even if the move is refused.
    keep_zone(ang);
    move_to(ang);
    dprint(To::console, "\n");
}

void gor() {
    const int number = int_word(1);
    if (!is_reflection_number(number)) return refuse("GOR: Refl. #?\n\a");
    const int row = number - 1;
    look(ang);
    const double tth = q_to_tth(refl_tab.t[row]);
    // Tested before anything is printed or changed in `ang`: a q that was measured at a shorter
    // wavelength may have no 2-theta at the present one.
    if (tth == no_angle)
        return refuse("GOR: Reflection %d is out of reach at this wavelength\n\a", number);
    if (!only_checking()) print_reflection("GOR", row);
    ang[TTH] = tth;
    ang[TH] = refl_tab.w[row] + tth / 2;
    ang[PHI] = refl_tab.p[row];
    ang[CHI] = refl_tab.c[row];
    drive_ang();
    dprint(To::console, "\n");
}

void or_cmd() {
    const int number = int_word(1);
    if (!is_reflection_number(number)) return decline("OR: Refl. #?\n\a");
    if (!has_word(4) || fa.front() == '5') return refuse("OR: enter # and H,K,L of reflection\a\n");
    const int row = number - 1;
    // The row must be complete before `orientation_changed` and the printout, which follow from
    // it.
    store_reflection(row);
    orientation_changed();
    print_reflection("OR", row);
    if (pretending()) return;
    // Replaces the counts that `store_reflection` has just written, typed ones included. Those
    // stay only where the command is pretended and has returned above.
    refl_tab.cts[row] = static_cast<double>(count(ti));
    refl_tab.mon[row] = ti;
    print_params(To::console);
}

}  // namespace mirvo
