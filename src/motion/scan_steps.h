// The steps that all scans share, in the order in which a scan takes them.
#pragma once

#include <optional>

#include "geometry/hkl_record.h"
#include "shell/files/data_header.h"
#include "shell/language/abort.h"
#include "shell/language/scan_list.h"
#include "shell/language/scan_progress.h"
#include "shell/parameters/motor_table.h"

namespace mirvo {

// The share of a centred scan's points that lie in its tails, three steps apart.
inline double fbkg = 0.0;

// How the `npts` points are spaced.
struct Spacing {
    int tails = 0;  // points at each end

    static Spacing with_tails() { return {static_cast<int>(npts * fbkg) / 2}; }

    // In steps from the first point: to a point, and to the last one.
    int offset(int point) const;
    int span() const { return npts + 4 * tails - 1; }
};

// Prints why an engine gives up, and returns its result.
bool failure(const char* text);

// False, after the usage text, when the command lacks its last word.
bool has_scan_words(int last_word, const char* usage);

// True when the line was typed at the prompt and has become a list, which will run it again.
bool deferred_to_list();
// The same for a scan that runs only as a list entry, and so becomes one in a command file too.
bool deferred_to_own_list();

// False when the engine fails, or is cut short.
template <class Engine>
bool engine_ran(Engine engine) {
    try {
        return engine();
    } catch (const OperationFailed&) {
        // The rest of the command file must not build on a scan that was cut short.
        return false;
    }
}

// Runs a scan's engine, whose failure puts the program into the error state.
template <class Engine>
void run_engine(Engine engine) {
    if (!engine_ran(engine)) enter_error_state();
}

// For an engine that runs at once, also when it is typed at the prompt: there a failure leaves the
// rest of the line alone, and it fails only a running list or command file.
template <class Engine>
void run_at_once(Engine engine) {
    if (!engine_ran(engine)) fail_list_or_file();
}

// Where the motors stood when the scan began, even if it is being continued.
const angle_set& scan_home();
// Where they stand, but for what an interrupted integration has moved out of place.
angle_set scan_origin();

// Checks each motor's way from `start`, and then both ends. Reports a failure.
bool range_is_free(const char* prefix, const char* limit_text, angle_set& start,
                   const angle_set& ways);
// The same for the engines that step in angles.
bool angle_range_is_free(angle_set& start, const angle_set& ways);

// True while moves are only checked: the scan then begins no data file, and counts nothing. A
// command that only takes its answers takes the one that the data file may ask for.
bool scan_is_checked();
// Writes the header, unless the scan is being continued. With no prefix, no temperature is read.
void begin_scan(const char* prefix, const ScanKind& kind);

struct Point {
    angle_set angles;
    std::optional<hkl_rec> hkl = {};      // if not given, it follows from the angles
    std::optional<double> variable = {};  // the value that a variable scan puts before its record
};

// Drives to a point, counts it, writes its record and adds it to the sums. False if the drive
// fails.
bool measure(Point& point, double monitor, int offset);

// Measures the points that are left. `aim` gives the point at an offset, or none if out of reach.
template <class Aim>
bool measure_points(Spacing spacing, double monitor, const char* drive_failure, Aim aim) {
    for (; pt_index < npts; ++pt_index) {
        const int offset = spacing.offset(pt_index);
        std::optional<Point> point = aim(offset);
        if (point && measure(*point, monitor, offset)) continue;
        return failure(drive_failure);
    }
    return true;
}

// Called after each point's record: the place for work that is to be done at every point.
inline void pt_hook() {}

// The scan is over, and cannot be continued.
void end_scan();
// Prints the sum and the first moment, and returns the peak's distance from the start in steps.
double moment();

// For a scan that has put its peak into `peak_ang`: an inhibited motor stays where it stands there
// too, and the peak is one to go to only if it was measured.
void store_peak(bool measured);

// While moves are only checked, a scan may borrow the peak's place for its angles: the last peak
// that was measured is given back when the scan ends.
class PeakKept {
public:
    PeakKept();
    PeakKept(const PeakKept&) = delete;
    PeakKept& operator=(const PeakKept&) = delete;
    ~PeakKept();

private:
    bool checking_;
    angle_set angles_;
    bool measured_;
};

// Sets the four circles for a reflection; if there are no such angles, it leaves the set alone.
bool aim_at(angle_set& angles, hkl_rec& hkl);

}  // namespace mirvo
