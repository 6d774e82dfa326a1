// `peak_ang` is the working set: the start's angles, then each point's, and at last the peak's.
#include "motion/hkl_scans.h"

#include "geometry/angles.h"
#include "geometry/position.h"
#include "geometry/zone.h"
#include "motion/drive.h"
#include "shell/language/numbers.h"

namespace mirvo {
namespace {

struct Words {
    Vector hkl;
    Vector step;
    double monitor;
    // Word 9 is optional, as the usage check stops at word 8. It goes into the header's scan kind
    // and has no part in the steps.
    int number;
};

// NPTS goes into the global `npts` and not into the result, so this must run before the scan's
// spacing is worked out: the offsets count from `npts`.
Words read_words() {
    const Vector hkl = real_words<3>(1);
    const Vector step = real_words<3>(4);
    npts = int_word(7);
    return {hkl, step, real_word(8), int_word(9)};
}

// The plane through the scan's line, or for a radial scan the usual zone of its start.
bool follow_line(const Vector& start, const Vector& end) {
    // With `autozone` off the zone stays as it was. Ends such as 1 0 0 and 2 0 0 are parallel and
    // span no plane, so `follow_zone` takes over.
    return !autozone || zone(start, end, zone_phi, zone_chi) || follow_zone(start);
}

// Only the two ends are tried here. A point between them that cannot be reached shows up later,
// when `aim` returns nothing for it.
bool check_line(const Vector& start, const Vector& end) {
    // Until the end it holds the points' angles, which are no peak.
    angle_set last = peak_ang = scan_origin();
    peak_measured = false;
    if (!follow_line(start, end)) return failure("Error in ZONE\n");
    use_zone(peak_ang);
    use_zone(last);
    hkl_rec start_hkl = record_of(start);
    hkl_rec end_hkl = record_of(end);
    if (!aim_at(peak_ang, start_hkl) || !aim_at(last, end_hkl))
        return failure("ISCAN: Not in diffraction plane\n");
    angle_set ways{};
    for (int m = 0; m < nmot; ++m) ways[m] = shorter_way(last[m], peak_ang[m]);
    return range_is_free("ISCAN", "Angles out of limits", peak_ang, ways);
}

}  // namespace

bool iscan(const Vector& start, const Vector& step, Spacing spacing, int number, double monitor) {
    // Must stand before `check_line`, which overwrites `peak_ang` and clears `peak_measured`: when
    // the scan is only pretended, both are put back at whichever return is taken.
    const PeakKept kept;
    if (!check_line(start, plus(start, step, spacing.span()))) return false;
    if (scan_is_checked()) return true;
    begin_scan("ISCAN", {'I', number, monitor});
    const auto aim = [&](double offset) -> std::optional<Point> {
        hkl_rec hkl = record_of(plus(start, step, offset));
        if (!aim_at(peak_ang, hkl)) return std::nullopt;
        return Point{peak_ang, hkl};
    };
    if (!measure_points(spacing, monitor, "ISCAN: 'mv' error\n", aim)) return false;
    // `moment` gives the mean offset in steps, weighted by counts: 10, 30 and 20 counts at offsets
    // 0, 1 and 2 give 70 / 60 = 1.167. `aim` then turns `peak_ang` from the last point to that
    // place. Without counts the offset is -1, and `peak_counted` keeps the result from passing as
    // a peak.
    store_peak(aim(moment()) && peak_counted());
    end_scan();
    return true;
}

void isc_cmd() {
    if (!has_scan_words(8, "ISCAN: Arg.list = Starting HKL, Delta HKL, NPTS, MON, PCHAN\n\a"))
        return;
    const Words words = read_words();
    if (deferred_to_list()) return;
    run_engine([&] { return iscan(words.hkl, words.step, {}, words.number, words.monitor); });
}

void jscan() {
    if (!has_scan_words(8, "JSCAN: Arg.list = Starting HKL, Delta HKL, NPTS, MON, PCHAN\n\a"))
        return;
    const Words words = read_words();
    if (deferred_to_own_list()) return;
    const Spacing spacing = Spacing::with_tails();
    // Puts the given H K L on point `npts / 2`. With 11 points and 2 tails, point 5 has offset 2 *
    // 2 + 5 = 9, and the start lies 5 + 4 = 9 steps below.
    const int steps_below = npts / 2 + 2 * spacing.tails;
    const Vector start = plus(words.hkl, words.step, -steps_below);
    run_engine([&] { return iscan(start, words.step, spacing, words.number, words.monitor); });
}

}  // namespace mirvo
