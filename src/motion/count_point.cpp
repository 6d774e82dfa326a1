// The three phases of integrated counting, and the entry in the count history.
#include "motion/count_point.h"

#include "hardware/analyser.h"
#include "hardware/counting.h"
#include "hardware/e500.h"
#include "motion/drive.h"
#include "shell/language/scan_progress.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

void sweep(angle_set& targets) {
    const MotorChoice driven = intg_rec.driven();
    driven.turn(targets, intg_rec.stop - intg_rec.start);
    set_speed(driven.motor, mot_acc[driven.motor], intg_rec.spd);
    if (driven.coupled) set_speed(TH, mot_acc[TH], std::max(intg_rec.spd / 2, 1));
    start_count(scl_i);
    drive_or_abort(targets);
    stop_count(scl_i);
}

void count_integ(double preset) {
    angle_set targets = present_angles();
    intg_rec.driven().turn(targets, intg_rec.start);
    drive_or_abort(targets);
    count_preset(preset, scl_b1);
    sweep(targets);
    // There is only one set of bins, and it is the sweep that the point is about.
    const auto swept_bins = bin_counts;
    count_preset(preset, scl_b2);
    bin_counts = swept_bins;
}

}  // namespace

long count(double preset) {
    if (integrating()) {
        count_integ(preset);
        return counting_channel(scl_i);
    }
    count_preset(preset, scl_mon);
    const long counts = counting_channel(scl_mon);
    if (pt_index >= 0 && pt_index < history_points) ct_hist[pt_index] = counts;
    return counts;
}

}  // namespace mirvo
