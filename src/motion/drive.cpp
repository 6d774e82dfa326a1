// Chooses each motor's way, moves, and corrects once.
#include "motion/drive.h"

#include <algorithm>
#include <cmath>

#include "geometry/angle_calculation.h"
#include "geometry/angles.h"
#include "geometry/position.h"
#include "hardware/e500.h"
#include "motion/limits.h"
#include "shell/console/print.h"
#include "shell/language/abort.h"
#include "shell/language/numbers.h"
#include "shell/language/outcome.h"

namespace mirvo {
namespace {

double way_to(int m, double from, double to) {
    if (inhibited(m)) return 0.0;
    const double delta = shorter_way(to, from);
    if (move_check(m, from, delta) == Way::free) return delta;
    return delta > 0.0 ? delta - 360.0 : delta + 360.0;
}

// False when a controller's 24 bits would not hold the move: it would end somewhere else.
bool travel(const angle_set& from, const angle_set& targets) {
    angle_set deltas{};
    for (int m = 0; m < nmot; ++m) {
        deltas[m] = way_to(m, from[m], targets[m]);
        if (move_fits(m, deltas[m])) continue;
        refuse("\a%s  has more steps to go than its controller can count\n", mot_label[m].c_str());
        return false;
    }
    if (pretending()) {
        std::copy_n(targets.begin(), motors_in_use(), check_ang.begin());
    } else {
        move_mot(deltas);
    }
    return true;
}

bool arrived(const angle_set& positions, const angle_set& targets) {
    for (int m = 0; m < nmot; ++m) {
        const int tolerance = 2 / mot_ppd[m];  // whole degrees: none at all for an ordinary motor
        if (std::abs(shorter_way(positions[m], targets[m])) > tolerance) return false;
    }
    return true;
}

}  // namespace

angle_set present_angles() {
    angle_set angles{};
    look(angles);
    return angles;
}

bool drive_to(angle_set& targets) {
    const angle_set start = present_angles();
    if (soft_limits(targets)) {
        // Nothing has moved: the limits refuse the command.
        note_outcome(Outcome::refused);
        if (exec_on || only_checking()) enter_error_state();
        return false;
    }
    if (!travel(start, targets)) return false;
    if (pretending()) return true;
    const angle_set reached = present_angles();
    return arrived(reached, targets) || travel(reached, targets);
}

int move_to(angle_set& targets) {
    try {
        return drive_to(targets) ? 0 : no_value;
    } catch (const OperationFailed&) {
        return no_value;
    }
}

bool take_inhibited_positions(angle_set& targets) {
    // The drive read every position after it moved, and did not move these.
    bool displaced = false;
    for (int m = 0; m < nmot; ++m) {
        // Within half a step, the angle asked for is where the motor stands.
        if (!inhibited(m) ||
            std::abs(shorter_way(targets[m], last_positions[m]) * mot_ppd[m]) < 0.5)
            continue;
        targets[m] = last_positions[m];
        displaced = true;
    }
    return displaced;
}

void record_as_standing(angle_set& angles, hkl_rec& hkl, bool aimed) {
    // While moves are only checked, the motors stand where they were sent.
    const bool displaced = !pretending() && take_inhibited_positions(angles);
    if (!aimed || displaced) acal(angles, hkl);
}

void drive_or_abort(angle_set& targets, const char* complaint) {
    try {
        if (drive_to(targets)) return;
    } catch (...) {
        // A limit switch or Ctrl-C has run the abort routine: the move has failed all the same.
        dprint(To::console, "%s", complaint);
        throw;
    }
    dprint(To::console, "%s", complaint);
    // The list is held for `co`, which must find it in its execution pass.
    stop_checking();
    abandon();
}

void drive_ang() {
    move_to(ang);
    keep_zone(ang);
}

}  // namespace mirvo
