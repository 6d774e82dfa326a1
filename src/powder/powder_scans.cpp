// The sweeps, their speed, and the wait for a beam that has gone.
#include "powder/powder_scans.h"

#include <cmath>

#include "geometry/angles.h"
#include "hardware/counting.h"
#include "hardware/e500.h"
#include "motion/drive.h"
#include "motion/scan_steps.h"
#include "shell/console/print.h"
#include "shell/files/records.h"
#include "shell/language/numbers.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/override.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

// Runs the powder scans: each command reads its words into a `Plan`, checks the sweep speed and
// goes through `run` and `powder_scan` to `measure_points`. For a point, the plan gives the count
// time, the theta speed that fits it and the two ends of the sweep. `count_sweep` drives between
// those ends, and `beam_was_on` judges the counts it leaves in `scl_mon`. A point without enough
// beam is swept again after `wait_for_beam`, so only a sweep that passed is recorded. The shared
// `pt_index` selects the point, and `count_sweep` takes its speed from it.
constexpr int slowest_sweep = 5;  // pulses a second
constexpr int fastest_sweep = 20000;

// The beam is on while the monitor counts this much for each count of the timer.
constexpr long least_rate = 10;
constexpr long beam_test_preset = 1000;
constexpr int restart_delays = 30;

// In the order of the MODE numbers 0 to 3, because `read_plan` casts the number straight to this
// type.
enum class Sweep { alternating, alternating_centred, there_and_back, upwards_centred };

// The presets of the wait for the beam: between two tests, and for each step of the delay.
struct Patience {
    double pause;
    double delay;
};

struct Plan {
    double first_tth;
    double tth_step;
    Sweep mode;
    double width;
    std::array<double, 4> time_terms;
    Patience patience;

    double tth(int point) const { return first_tth + point * tth_step; }

    // A cubic in two-theta, nested: with terms 60, 1, 0.1 and 0 at 10 degrees it gives 60 + 10 *
    // (1 + 10 * 0.1) = 80. Terms that were not read stay zero, so a single term gives the same
    // time at all points.
    double time(int point) const {
        const double x = tth(point);
        return time_terms[0] + x * (time_terms[1] + x * (time_terms[2] + x * time_terms[3]));
    }

    // Pulses for the whole width, divided by the time left after the acceleration: 1000 pulses a
    // degree, a width of 2, a time of 12 and an acceleration of 2 give 2000 / 10 = 200. No time
    // left gives 0 and a negative rest gives a negative speed or 0; `speed_is_usable` refuses them
    // all.
    int th_slew(int point) const {
        const double at_speed = time(point) - mot_acc[TH];
        return at_speed == 0.0 ? 0 : iround(std::trunc(std::abs(mot_ppd[TH] * width) / at_speed));
    }

    bool centred() const {
        return mode == Sweep::alternating_centred || mode == Sweep::upwards_centred;
    }

    // The lower or the upper end of a point's sweep.
    angle_set end_of_sweep(angle_set angles, int point, bool upper) const {
        angles[TTH] = tth(point);
        angles[TH] = upper ? width : 0.0;
        // Half of two-theta, plus or minus half the width: at two-theta 30 with a width of 2,
        // theta runs from 14 to 16.
        if (centred()) angles[TH] = (tth(point) + (upper ? width : -width)) / 2;
        return angles;
    }

    // In the alternating modes even points sweep down and odd ones up, so a sweep starts at the
    // end where the one before it stopped, and theta need not run back first. The other two modes
    // start at the lower end.
    bool starts_at_top(int point) const {
        return point % 2 == 0 && (mode == Sweep::alternating || mode == Sweep::alternating_centred);
    }
};

void print_usage(const char* time_words) {
    refuse(
        "POWSCAN: Args = TTHi, dTTH, MODE, DTH, NPTS, %s.\n"
        "   MODE = 0: TH alternates 0 to DTH, DTH to 0\n"
        "          1: TH alternates TTH/2 +- DTH/2\n"
        "          2: TH scans 0 to DTH to 0\n"
        "          3: TH scans TTH/2 - DTH/2 to TTH/2 + DTH/2\n"
        "Sets bsteps[TH] = 0.\n",
        time_words);
}

// The caller must have checked that the last time term is there: word 6 for one term, word 9 for
// four. Sets the global `npts` as well as the plan.
Plan read_plan(int time_words, Patience patience) {
    const auto [first_tth, tth_step] = real_words<2>(1);
    const int mode = int_word(3);
    Plan plan{first_tth,
              tth_step,
              mode >= 0 && mode <= 3 ? static_cast<Sweep>(mode) : Sweep::alternating_centred,
              real_word(4),
              {},
              patience};
    npts = int_word(5);
    for (int i = 0; i < time_words; ++i) plan.time_terms[i] = real_word(6 + i);
    return plan;
}

// The motor's own limit `mot_spd[TH]` counts as well as the fixed range. A width of zero gives
// speed 0 and is refused here.
bool speed_is_usable(const Plan& plan, int point) {
    const int slew = plan.th_slew(point);
    const bool usable = slew >= slowest_sweep && slew <= fastest_sweep && slew <= mot_spd[TH];
    if (!usable) dprint(To::console, "POWSCAN: problem with th_slew = %d.\n", slew);
    return usable;
}

bool show_speed(const char* which, const Plan& plan, int point) {
    stdout_print("%s point: tth = %.3f, time = %.3f, th_slew = %d\n", which, plan.tth(point),
                 plan.time(point), plan.th_slew(point));
    return speed_is_usable(plan, point);
}

long monitor_count(double preset) {
    count_preset(preset, scl_mon);
    return scl_mon.cts[monitor_channel];
}

// A timer count of zero means no beam, and is tested first because it is the divisor. The division
// drops the fraction: 1999 monitor counts in 200 timer counts give 9, which is below 10.
bool beam_was_on() {
    const long time = scl_mon.cts[timer_channel];
    return time > 0 && scl_mon.cts[monitor_channel] / time >= least_rate;
}

// Returns only when the beam passes two tests, one before the long delay and one after it. Failing
// either leads back to the pause. The tests count into `scl_mon` and so overwrite the counts of
// the failed sweep.
void wait_for_beam(Patience patience) {
    constexpr long enough = least_rate * beam_test_preset;
    stdout_print("BEAM OFF.  last mon/tim = %ld / %ld\n", scl_mon.cts[monitor_channel],
                 scl_mon.cts[timer_channel]);
    for (;;) {
        count_preset(patience.pause, scl_mon);
        const long monitor = monitor_count(beam_test_preset);
        stdout_print("WAITING.  MON = %ld\n", monitor);
        if (monitor < enough) continue;
        stdout_print("Delay 30 min before restart\n");
        for (int i = 0; i < restart_delays; ++i) {
            count_preset(patience.delay, scl_mon);
            stdout_print(".");
        }
        if (monitor_count(beam_test_preset) > enough) return;
    }
}

// The slow speed is set after the drive to the start, so that only the sweep itself is meant to
// run at it, and is set again before the way back.
void count_sweep(const Plan& plan, angle_set& from, angle_set& to) {
    const auto slow_down = [&plan] { set_speed(TH, mot_acc[TH], plan.th_slew(pt_index)); };
    restore_spd = true;
    drive_or_abort(from, "POWscan aborted- Mvmt error\n");
    slow_down();
    // Marks a change only if the value was not zero already; an earlier mark is kept.
    modified = modified || mot_bsteps[TH] != 0;
    mot_bsteps[TH] = 0;
    cs_cmd();
    drive_or_abort(to);
    if (plan.mode == Sweep::there_and_back) {
        slow_down();
        drive_or_abort(from);
    }
    stop_count(scl_mon);
}

// False when a point's speed is not usable: the scan stops there.
bool measure_points(const Plan& plan, const angle_set& origin) {
    for (; pt_index < npts; ++pt_index) {
        // Checked at each point, since with a cubic time the speed may leave the usable range
        // between the first and last points even though both of those passed.
        if (!speed_is_usable(plan, pt_index)) return false;
        angle_set from = plan.end_of_sweep(origin, pt_index, plan.starts_at_top(pt_index));
        angle_set to = plan.end_of_sweep(origin, pt_index, !plan.starts_at_top(pt_index));
        // The sweep comes before the test on each round, so `beam_was_on` judges the counts of
        // this point and not those of the wait.
        for (count_sweep(plan, from, to); !beam_was_on(); count_sweep(plan, from, to))
            wait_for_beam(plan.patience);
        take_inhibited_positions(to);
        data_point(To::all, to, {}, Counters::shown);
        pt_hook();
    }
    end_scan();
    return true;
}

bool powder_scan(const Plan& plan) {
    const angle_set origin = present_angles();
    angle_set start = plan.end_of_sweep(origin, 0, false);
    const angle_set end = plan.end_of_sweep(origin, npts, true);
    angle_set ways{};
    // Only two-theta and theta move in these scans; the ways of the other angles stay zero.
    for (const int m : {TTH, TH}) ways[m] = end[m] - start[m];
    if (!angle_range_is_free(start, ways)) return false;
    if (scan_is_checked()) return true;
    // The sweeps count into the normal block, so that is the one which the records must show.
    const Override no_integration(intg_rec.iflag, 0);
    begin_scan(nullptr, {'p', 0, plan.time(npts)});
    return measure_points(plan, origin);
}

// A speed that is not usable fails the scan before it is checked, or made a list of.
void run(const Plan& plan, bool usable) {
    if (!usable) return fail_list_or_file();
    if (deferred_to_list()) return;
    run_engine([&] { return powder_scan(plan); });
}

}  // namespace

void pow_cmd() {
    if (!has_word(6)) return print_usage("TIM");
    const Plan plan = read_plan(1, {.pause = 30000, .delay = 60000});
    run(plan, speed_is_usable(plan, 0));
}

void pov_cmd() {
    if (!has_word(9)) {
        print_usage("TIM[4]");
        return dprint(To::console, "time(sec) = t0 + t1 2th + t2 2th^2 + t3 2th^3.\n");
    }
    const Plan plan = read_plan(4, {.pause = 2000, .delay = 1000});
    // If the first point fails, the last is neither shown nor tested.
    run(plan, show_speed("First", plan, 0) && show_speed("Last", plan, npts));
}

}  // namespace mirvo
