// What a scan does around its own arithmetic.
#include "motion/scan_steps.h"

#include "geometry/angle_calculation.h"
#include "geometry/position.h"
#include "hardware/temperature.h"
#include "motion/count_point.h"
#include "motion/drive.h"
#include "motion/limits.h"
#include "shell/console/standard_streams.h"
#include "shell/files/data_file.h"
#include "shell/files/output_files.h"
#include "shell/files/records.h"
#include "shell/language/words.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

constexpr int tail_spacing = 3;

angle_set home{};

// A command file runs its scans at once, and so does a replay, which only checks them: as a list,
// a failed check would keep the rest of the line, the settings there, from being made.
bool runs_at_once(bool in_command_file) { return in_command_file || init_load; }

bool made_a_list(bool in_command_file) {
    if (exec_on) return false;
    if (runs_at_once(in_command_file)) {
        if (!passing_answers) sc_reset();
        return false;
    }
    sc_one();
    return exec_on || passing_answers;
}

}  // namespace

int Spacing::offset(int point) const {
    if (point >= npts - tails) return span() - tail_spacing * (npts - 1 - point);
    return point <= tails ? tail_spacing * point : (tail_spacing - 1) * tails + point;
}

bool failure(const char* text) {
    dprint(To::console, "%s", text);
    return false;
}

bool has_scan_words(int last_word, const char* usage) {
    if (!has_word(last_word)) refuse("%s", usage);
    return has_word(last_word);
}

bool deferred_to_list() { return made_a_list(exec_file); }

bool deferred_to_own_list() { return made_a_list(false); }

bool scan_is_checked() {
    // Running, a scan that is not being continued would begin its data file here.
    if (passing_answers && !checks_under_way() && !init_load && !in_scan) ask_to_overwrite();
    return pretending();
}

const angle_set& scan_home() {
    if (!in_scan) home = present_angles();
    return home;
}

angle_set scan_origin() {
    if (!in_scan) return scan_home();
    angle_set origin = present_angles();
    if (integrating()) {
        const MotorChoice swept = intg_rec.driven();
        origin[swept.motor] = home[swept.motor];
        if (swept.coupled) origin[TH] = home[TH];
    }
    return origin;
}

bool range_is_free(const char* prefix, const char* limit_text, angle_set& start,
                   const angle_set& ways) {
    angle_set end = start;
    Way way = Way::free;
    for (int m = 0; m < nmot && way == Way::free; ++m) {
        end[m] += ways[m];
        way = move_check(m, start[m], ways[m]);
    }
    if (way == Way::free && !soft_limits(start) && !soft_limits(end)) return true;
    dprint(To::console, "%s: %s\n", prefix,
           way == Way::inhibited ? "Motor inhibit error" : limit_text);
    return false;
}

bool angle_range_is_free(angle_set& start, const angle_set& ways) {
    return range_is_free("ASCAN", "Angles out of Limits", start, ways);
}

void begin_scan(const char* prefix, const ScanKind& kind) {
    if (in_scan) return;
    if (prefix != nullptr && tchk != 0) {
        dprint(To::console, "%s: TCHECK is set, reading temp now\n", prefix);
        temperature.read_for_scan();
    }
    data_header(kind);
    in_scan = true;
}

bool measure(Point& point, double monitor, int offset) {
    if (move_to(point.angles) != 0) return false;
    // The record shows where the motors stand: the point's own H K L are not where a motor stayed
    // behind.
    hkl_rec hkl = point.hkl.value_or(hkl_rec{});
    record_as_standing(point.angles, hkl, point.hkl.has_value());
    if (pretending()) return true;
    const auto counts = static_cast<double>(count(monitor));
    // From here to the next point's drive there is no safe point: Ctrl-C finds the record, the sums
    // and the point's index all advanced, or none of them.
    const Record whole;
    if (point.variable) dprint(To::all, "%7.4f ", *point.variable);
    data_point(To::all, point.angles, hkl, Counters::shown);
    pt_hook();
    sum_cts += counts;
    sum_mom += counts * (pt_index + 1);
    sum_off += counts * offset;
    return true;
}

void end_scan() {
    pt_index = 0;
    in_scan = false;
}

double moment() {
    const bool counted = peak_counted();
    dprint(To::all, "Sum = %g; Moment = %.3f\n", sum_cts, counted ? sum_mom / sum_cts : 0.0);
    return counted ? sum_off / sum_cts : -1.0;
}

void store_peak(bool measured) {
    take_inhibited_positions(peak_ang);
    peak_measured = measured;
}

PeakKept::PeakKept() : checking_(pretending()), angles_(peak_ang), measured_(peak_measured) {}

PeakKept::~PeakKept() {
    if (!checking_) return;
    peak_ang = angles_;
    peak_measured = measured_;
}

bool aim_at(angle_set& angles, hkl_rec& hkl) {
    angle_set calculated = angles;
    if (ca(calculated, hkl) != 0) return false;
    angles = calculated;
    return true;
}

}  // namespace mirvo
