// Limits are compared in whole units of 0.0001 degree, so that a target on a limit always passes.
#include "motion/limits.h"

#include <cmath>

#include "geometry/angles.h"
#include "hardware/e500.h"
#include "shell/console/print.h"

namespace mirvo {
namespace {

constexpr double units_per_degree = 10'000;
constexpr long full_circle = 3'600'000;
constexpr long narrowest_window = 5;  // up to this, a row has no limits
constexpr double null_move = 0.0005;  // degrees

long units(double angle) { return std::lround(mod_angle(angle, 360) * units_per_degree); }

// The way upwards from one angle to another.
long arc(long from, long to) { return ((to - from) % full_circle + full_circle) % full_circle; }

long window(int row) { return arc(units(mot_low[row]), units(mot_high[row])); }

bool has_limits(int row) { return window(row) > narrowest_window; }

bool outside(int row, long position) {
    return has_limits(row) && arc(units(mot_low[row]), position) > window(row);
}

// An angle within one turn is always meant; beyond that it is more likely a slip of the finger.
bool is_angle(int m, double target) {
    return std::abs(target) <= 360 || fits_controller(m, target);
}

long room(int m, long position, bool upwards) {
    const long way = upwards ? arc(position, units(mot_high[m])) : arc(units(mot_low[m]), position);
    // A motor that was sent to a limit may stand a part of a step beyond it, and has no room left.
    const bool just_beyond =
        way > window(m) &&
        static_cast<double>((full_circle - way) * std::abs(mot_ppd[m])) <= units_per_degree;
    return just_beyond ? 0 : way;
}

}  // namespace

bool soft_limits(angle_set& targets) {
    bool failed = false;
    const auto report = [&failed](int row) {
        dprint(To::console, "\a%s  ", mot_label[row].c_str());
        failed = true;
    };
    for (int m = 0; m < nmot; ++m) {
        const bool usable = is_angle(m, targets[m]);
        // The sum turns -0 into 0.
        if (usable) targets[m] = std::round(targets[m] * units_per_degree) / units_per_degree + 0.0;
        if (!usable || outside(m, units(targets[m]))) report(m);
    }
    const double relative = targets[TTH] - targets[TH];
    if (std::isfinite(relative) && outside(REL, units(relative))) report(REL);
    if (failed) dprint(To::console, " out of limits\n");
    return failed;
}

Way move_check(int m, double pos, double delta) {
    if (inhibited(m) && std::abs(delta) > null_move) return Way::inhibited;
    if (!has_limits(m)) return Way::free;
    if (!std::isfinite(pos + delta) || std::abs(delta) >= 360) return Way::passes_limit;
    const long from = units(pos);
    const long to = std::lround((mod_angle(pos, 360) + delta) * units_per_degree);
    return std::abs(to - from) > room(m, from, delta > 0) ? Way::passes_limit : Way::free;
}

void limit_check() {
    for (int m = 0; m < nmot && mot_inh[m] == 0; ++m) {
        const std::uint32_t status = mot_status(m);
        if ((status & (low_switch_bit | high_switch_bit)) == 0) continue;
        dprint(To::console, "%s LIMIT!! Motor %d, %s, (E500 chan %d)\n\a",
               (status & high_switch_bit) != 0 ? "HIGH" : "LOW ", m + 1, mot_label[m].c_str(),
               mot_chan[m]);
    }
}

}  // namespace mirvo
