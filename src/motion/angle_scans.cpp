// `asc` from given angles, `rsc` about a reflection, and `msc` of up to three chosen motors.
#include "motion/angle_scans.h"

#include "geometry/angle_calculation.h"
#include "geometry/position.h"
#include "geometry/zone.h"
#include "motion/drive.h"
#include "motion/hkl_scans.h"
#include "motion/limits.h"
#include "shell/console/print.h"
#include "shell/language/numbers.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

constexpr int max_scanned_motors = 3;

// Works on its own copy of `start`, so the caller's angles stay as they were. The number of steps
// may be negative or fractional: from 10 with a step of 0.5, 4 steps lead to 12. From all-zero
// angles the result is a displacement.
angle_set along(angle_set start, const angle_set& step, double steps) {
    for (int m = 0; m < nmot; ++m) start[m] += step[m] * steps;
    return start;
}

// The common course of the angle scans. While a scan is only checked it succeeds before anything
// is begun. A failure among the points returns before a peak is stored or the scan is ended.
bool scan_line(const char* prefix, const char* drive_failure, const angle_set& start,
               const angle_set& step, Spacing spacing, const ScanKind& kind) {
    if (scan_is_checked()) return true;
    begin_scan(prefix, kind);
    // Each point is reckoned from the start and not from the point before, so rounding errors do
    // not add up along the scan.
    const auto aim = [&](int offset) { return Point{along(start, step, offset)}; };
    if (!measure_points(spacing, kind.monitor, drive_failure, aim)) return false;
    // The moment counts in steps from the start, and may lie between two points: 3.2 steps of 0.5
    // from 10 put the peak at 11.6.
    peak_ang = along(start, step, moment());
    store_peak(peak_counted());
    end_scan();
    return true;
}

// 1, 2 or 3 for h, k or l; 0 for any other word.
int axis_named(std::string_view word) {
    // The place in "hkl" is 0 to 2, and 1 is added so that 0 can mean no axis: `K` gives 2. The
    // size is tested as well, since only the first letter is looked up and a longer word such as
    // `kphi` would otherwise pass for an axis.
    const std::size_t place = std::string_view("hkl").find(to_lower(front_of(word)));
    return word.size() == 1 && place != std::string_view::npos ? static_cast<int>(place) + 1 : 0;
}

// Centres the scan on the reflection, then hands it to `iscan` for an index or to `ascan` for a
// motor. An `axis` of 0 selects the motor, and `choice` is used only then.
bool rscan(const Vector& centre, int axis, MotorChoice choice, double delta, double monitor) {
    angle_set start = scan_origin();
    // A motor that is no circle is scanned about where it stood, not where an interrupt left it.
    if (in_scan && axis == 0) start[choice.motor] = scan_home()[choice.motor];
    if (!follow_zone(centre)) return failure("Error in ZONE\n");
    use_zone(start);
    hkl_rec hkl = record_of(centre);
    // This turns `start` into the angles of the centre. A scan along an index does not use them
    // afterwards, but it too is given up here if the centre cannot be reached.
    if (ca(start, hkl) != 0) return failure("RSCAN: Not in diffraction plane\n");
    const Spacing spacing = Spacing::with_tails();
    // Half the span, rounded up: a span of 20 gives 10 steps below the centre, and 21 gives 11.
    const int steps_below = (spacing.span() + 1) / 2;
    if (axis != 0) {
        Vector step{};
        step[axis - 1] = delta;
        return iscan(plus(centre, step, -steps_below), step, spacing, axis, monitor);
    }
    angle_set step{};
    choice.turn(step, delta);
    // The step and the shift to the first point both go through `choice`, so a coupled choice
    // treats them alike. With the centre at 20, a delta of 0.1 and 10 steps below, the scan starts
    // at 19.
    choice.turn(start, -steps_below * delta);
    return ascan(start, step, spacing, {'R', choice.number(), monitor});
}

struct ScannedMotor {
    int motor;
    double start;
    double step;
};

// The motor number is tested first because the label and the move check both use it as an index.
// It counts from 0, hence the 1 added for the message. The way is checked for the whole travel of
// `npts` steps, not point by point.
bool way_is_free(const ScannedMotor& scanned) {
    if (!is_motor(scanned.motor)) {
        dprint(To::console, "MSCAN: illegal motor number = %d\n\a", scanned.motor + 1);
        return false;
    }
    const char* label = mot_label[scanned.motor].c_str();
    const Way way = move_check(scanned.motor, scanned.start, scanned.step * npts);
    if (way == Way::passes_limit) dprint(To::console, "MSCAN: limit error, motor = %s\n\a", label);
    if (way == Way::inhibited) dprint(To::console, "MSCAN: motor = %s inhibited\n\a", label);
    return way == Way::free;
}

// Motors that are not named keep their angle from `scan_origin` and a step of zero, so they stand
// still. A motor named twice takes the start and step given last. Every way is checked before the
// scan begins, and then both ends of the line against the limits.
bool mscan(std::span<const ScannedMotor> motors, double monitor) {
    angle_set start = scan_origin();
    angle_set step{};
    for (const ScannedMotor& scanned : motors) {
        if (!way_is_free(scanned)) return false;
        start[scanned.motor] = scanned.start;
        step[scanned.motor] = scanned.step;
    }
    angle_set end = along(start, step, npts);
    if (soft_limits(start) || soft_limits(end)) return failure("MSCAN: Angles out of Limits\n");
    return scan_line("MSCAN", "MSCAN: scan aborted - Mvmt error\n", start, step, {},
                     {'M', static_cast<int>(motors.size()), monitor});
}

}  // namespace

// The range check takes a start and a displacement, not two positions; hence the empty angles
// given to `along`. The scan begins only if the range is free.
bool ascan(angle_set& start, const angle_set& step, Spacing spacing, const ScanKind& kind) {
    // The range is checked to one step beyond the last point.
    return angle_range_is_free(start, along({}, step, spacing.span() + 1)) &&
           scan_line("ASCAN", "AS scan aborted- Mvmt error\n", start, step, spacing, kind);
}

void asc_cmd() {
    if (!has_scan_words(10, "ASCAN: Args = 4 starting angles, 4 step sizes, NPTS, MON\n\a")) return;
    const auto circles = real_words<4>(1);
    angle_set step{};
    // Only the first four entries are given; the rest stay zero, and those motors do not move.
    std::ranges::copy(real_words<4>(5), step.begin());
    npts = int_word(9);
    const double monitor = real_word(10);
    const ScanKind kind{'A', int_word(11), monitor};
    // By now all the words have been read and `npts` is set, so a scan deferred to the list has
    // had its line taken apart already.
    if (deferred_to_list()) return;
    run_engine([&] {
        // Read when the engine runs, not when the command is parsed. The four given circles then
        // replace its first entries, and other motors keep theirs.
        angle_set start = scan_origin();
        std::ranges::copy(circles, start.begin());
        return ascan(start, step, {}, kind);
    });
}

void rsc_cmd() {
    if (!has_scan_words(7, "RSCAN: Arg. list = HKL, Motor #, Delta (deg.), NPTS, MON\n\a")) return;
    const Vector centre = real_words<3>(1);
    const int axis = axis_named(args[4]);
    const MotorChoice choice = axis == 0 ? choose_motor(args[4]) : MotorChoice{};
    // A coupled choice is accepted without the test of its motor number, and a scan along h, k or
    // l has no motor to test.
    if (axis == 0 && !choice.coupled && !is_motor(choice.motor))
        return refuse("RSCAN: Illegal motor number = %d\n", choice.motor);
    const double delta = real_word(5);
    npts = int_word(6);
    const double monitor = real_word(7);
    if (!deferred_to_list())
        run_engine([&] { return rscan(centre, axis, choice, delta, monitor); });
}

void msc_cmd() {
    const int n = int_word(1);
    // The words needed are the count itself, three for each motor, NPTS and MON, which makes 3n +
    // 3: nine for two motors. The bounds on `n` come first, and they also keep the span below
    // within `room`.
    if (n < 1 || n > max_scanned_motors || !has_word(3 * n + 3)) {
        dprint(To::console,
               "MSCAN: #mot mot[1] start[1] delta[1] (m[2] s[2] d[2] ...) NPTS MON\n\a");
        return refuse("Max number of motors = %d\n", max_scanned_motors);
    }
    std::array<ScannedMotor, max_scanned_motors> room{};
    const std::span motors = std::span(room).first(n);
    int word = 2;
    for (ScannedMotor& scanned : motors) {
        // The motor's index is not tested here; `way_is_free` does that when the scan runs.
        scanned = {mot_index(args[word]), real_word(word + 1), real_word(word + 2)};
        word += 3;
    }
    // After the loop `word` stands just behind the last motor's three words: for two motors NPTS
    // is word 8 and MON word 9.
    npts = int_word(word);
    const double monitor = real_word(word + 1);
    if (!deferred_to_list()) run_engine([&] { return mscan(motors, monitor); });
}

}  // namespace mirvo
