// The mean is taken of the distances from the start, which do not jump where the angles do.
#include "motion/find_peak.h"

#include "geometry/angle_calculation.h"
#include "geometry/angles.h"
#include "geometry/position.h"
#include "motion/count_point.h"
#include "motion/drive.h"
#include "motion/scan_steps.h"
#include "shell/files/records.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/scan_progress.h"
#include "shell/language/words.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

// False when the motor may not go there.
bool go(const angle_set& home, MotorChoice choice, double distance, hkl_rec& hkl) {
    ang = home;
    choice.turn(ang, distance);
    if (!drive_to(ang)) return false;
    ang[choice.motor] = mod_angle(ang[choice.motor], 180);
    record_as_standing(ang, hkl, false);
    return true;
}

double count_and_show(double monitor, const hkl_rec& hkl) {
    const long counts = count(monitor);
    data_point(To::console, ang, hkl, Counters::shown);
    return static_cast<double>(counts);
}

// False when it could not go to its end, which is no peak to build on.
bool search(MotorChoice choice, double delta, double monitor) {
    const angle_set home = present_angles();
    trace(1, "now = %f, ", home[choice.motor]);
    trace(1, "start = %f, ", home[choice.motor] - (npts + 1) * delta / 2);
    col_heads(To::console, Counters::shown, integrating());
    hkl_rec hkl{};
    sum_cts = sum_mom = 0.0;
    for (std::int16_t i = 0; i < npts; ++i) {
        pt_index = i;
        const double distance = (i - (npts - 1) / 2.0) * delta;
        if (!go(home, choice, distance, hkl)) continue;
        keep_zone(ang);
        const double counts = count_and_show(monitor, hkl);
        sum_cts += counts;
        sum_mom += counts * distance;
    }
    // Without a peak the search ends where it began, as a line-up does.
    const bool counted = peak_counted();
    if (!counted) dprint(To::console, "FPK: No peak counted, back where it began\a\n");
    if (!go(home, choice, counted ? sum_mom / sum_cts : 0.0, hkl)) return false;
    if (counted) {
        dprint(To::console, "Calc. moment: %s = %.4f\n", mot_label[choice.motor].c_str(),
               ang[choice.motor]);
    }
    count_and_show(monitor, hkl);
    return true;
}

bool find_peak(MotorChoice choice, double delta, double monitor) {
    if (choice.is_inhibited()) return failure("FPK: motor inhibit set\a\n");
    dprint(To::console, "FPK: %s motor, delta = %.4f, %d pts, mon = %.1e\n", choice.label(), delta,
           npts, monitor);
    return pretending() || search(choice, delta, monitor);
}

}  // namespace

void fpk() {
    if (exec_on) return refuse("FM: No find-moment in scan list\n\a");
    const MotorChoice choice = choose_stepped_motor(args[1]);
    const double delta = real_word(2);
    const double monitor = has_word(3) ? real_word(3) : ti;
    npts = has_word(4) ? int_word(4) : nfpk;
    list_held = false;
    if (!is_motor(choice.motor) || !has_word(2) || init_load)
        return decline("FPK: Args = M#  Delta (Monitor, Npts)\n");
    // A search that fails, or is cut short, fails a command file as a scan would.
    run_at_once([&] { return find_peak(choice, delta, monitor); });
}

}  // namespace mirvo
