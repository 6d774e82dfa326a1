// Brings the instrument and the program into a safe state, from which a list can be continued.
#include "shell/language/abort.h"

#include <utility>

#include "display/dispatcher.h"
#include "hardware/analyser.h"
#include "hardware/e500.h"
#include "motion/motor_moves.h"
#include "motion/variable_scans.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/title.h"
#include "shell/language/interpreter.h"
#include "shell/language/outcome.h"
#include "shell/language/scan_list.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

void report() {
    if (const int motor = std::exchange(limit_mot, 0)) {
        dprint(To::console, "\n\aLIMIT!! motor %d, %s\n", motor, mot_label[motor - 1].c_str());
    } else {
        dprint(To::console, "\nINTERRUPT\a\n");
    }
}

}  // namespace

void undo_passing_settings() {
    put_inhibit_back();
    restore_spd = true;
    title_ok = true;
    restore_scanned_variable();
}

void cam_intr() {
    // Also where a command that does not run was taking its answers quietly.
    passing_answers = false;
    note_outcome(Outcome::failed);
    leave_picture();
    mca_stop();
    stop_running_motors();
    report();
    // A command that began as a check holds made-up positions, and must not go on for real.
    const bool jumps = !exec_file || only_checking();
    give_up_line();
    hold_list();
    undo_passing_settings();
    if (jumps) throw AbortJump{};
}

void abandon() {
    // A command that does not run only gives itself up.
    stop_if_passing();
    cam_intr();
    throw OperationFailed{};
}

}  // namespace mirvo
