// Each value is assigned as if it had been typed, so that all that depends on it follows.
#include "motion/variable_scans.h"

#include <cmath>
#include <utility>

#include "geometry/position.h"
#include "motion/drive.h"
#include "motion/scan_steps.h"
#include "shell/console/standard_streams.h"
#include "shell/language/assignment.h"
#include "shell/language/numbers.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

struct Plan {
    const char* prefix;
    Vector hkl;
    std::optional<double> start;  // none: the scan is centred, and ends on its peak
    double delta;
    double monitor;
    Label variable = {};
};

bool set_variable(int kind, double value) {
    const NumberText text = kind == integer_variable ? NumberText::format("%.0f", std::trunc(value))
                                                     : NumberText::format("%f", value);
    double ignored = 0.0;
    return assign(vs_name, text, "", "", ignored) > 0;
}

void put_value_back() {
    // With all its digits, which the six decimals of a point's value would not keep.
    assign(vs_name, Name::format("%.17g", old_value), "", "", old_value);
}

bool stop_scanning() {
    echo_to = To::console;
    return std::exchange(vs_on, false);
}

bool step_variable(const Plan& plan, int kind, double start) {
    for (; pt_index < npts; ++pt_index) {
        const double value = start + pt_index * plan.delta;
        if (!set_variable(kind, value)) {
            dprint(To::console, "%s: assign error\n", plan.prefix);
            return false;
        }
        hkl_rec hkl = record_of(plan.hkl);
        const bool within_reach = aim_at(peak_ang, hkl);
        Point point{peak_ang, hkl, value};
        if (within_reach && measure(point, plan.monitor, pt_index)) continue;
        dprint(To::console, "%s: 'mv' error\n", plan.prefix);
        return false;
    }
    return true;
}

// Sets the variable to its value at the peak. A scan that counted nothing has none, and a line-up
// leaves its variable where it began instead.
bool set_to_peak(const Plan& plan, int kind, double start) {
    const double steps = moment();
    if (peak_counted()) return set_variable(kind, start + plan.delta * steps);
    if (!plan.start)
        dprint(To::console, "%s: No peak counted, %s back at its old value\a\n", plan.prefix,
               vs_name.c_str());
    return false;
}

bool scan_variable(const Plan& plan) {
    const PeakKept kept;
    const angle_set origin = scan_origin();
    echo_to = To::nowhere;
    const int kind = assign(vs_name, "", "", "", old_value);
    if (kind <= 0) {
        stop_scanning();
        dprint(To::console, "%s: Invalid variable name, flag=%d \n\a", plan.prefix, kind);
        return false;
    }
    vs_on = true;
    const int steps_below = (npts - 1) / 2;
    const double start = plan.start.value_or(old_value - steps_below * plan.delta);
    if (!scan_is_checked()) begin_scan(plan.prefix, {'V', 0, plan.monitor});
    // Until the end it holds each point's angles, which are no peak.
    peak_ang = origin;
    peak_measured = false;
    if (!step_variable(plan, kind, start)) {
        restore_scanned_variable();
        return false;
    }
    end_scan();
    stop_scanning();
    const bool on_peak = !pretending() && set_to_peak(plan, kind, start);
    hkl_rec hkl = record_of(plan.hkl);
    store_peak(on_peak && aim_at(peak_ang, hkl));
    if (!on_peak || plan.start) put_value_back();
    return true;
}

// The words from `delta_word` on are the same in both commands.
Plan read_plan(const char* prefix, int delta_word) {
    Plan plan{prefix, real_words<3>(1), std::nullopt, 0.0, 0.0};
    plan.variable = args[4];
    if (delta_word > 5) plan.start = real_word(5);
    plan.delta = real_word(delta_word);
    npts = int_word(delta_word + 1);
    plan.monitor = real_word(delta_word + 2);
    return plan;
}

// Even its checks assign the variable, so one that does not run only looks the variable up, and
// takes the answer that its data file may ask for.
void run_variable_scan(const Plan& plan) {
    if (passing_answers) {
        double ignored = 0.0;
        if (assign(plan.variable, "", "", "", ignored) > 0) scan_is_checked();
        return;
    }
    vs_name = plan.variable;
    run_engine([&] { return scan_variable(plan); });
}

}  // namespace

void restore_scanned_variable() {
    if (stop_scanning()) put_value_back();
}

void vscan() {
    if (!has_scan_words(8, "VSCAN: Arg. list = HKL, Var. Name, Start, Delta, NPTS, MON\a\n"))
        return;
    const Plan plan = read_plan("VSCAN", 6);
    if (!deferred_to_list()) run_variable_scan(plan);
}

void vlup() {
    if (!has_scan_words(7, "VLUP: Arg. list = HKL, Var. Name, Delta, NPTS, MON\a\n")) return;
    const Plan plan = read_plan("VLUP", 5);
    if (!deferred_to_own_list()) run_variable_scan(plan);
}

}  // namespace mirvo
