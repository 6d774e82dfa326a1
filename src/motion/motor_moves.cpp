// Each command reads the positions into `ang`, changes some, and drives the whole set.
#include "motion/motor_moves.h"

#include <utility>

#include "geometry/angle_calculation.h"
#include "geometry/angles.h"
#include "geometry/energy.h"
#include "geometry/position.h"
#include "hardware/e500.h"
#include "motion/count_point.h"
#include "motion/drive.h"
#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/language/abort.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"
#include "shell/override.h"

namespace mirvo {
namespace {

// The number of the motor whose inhibit is lifted for one move, or 0.
int mot_lifted = 0;

void finish_move() {
    drive_ang();
    dprint(To::console, "\n");
}

// An inhibited motor takes no word, and a word that is absent is 0.
void move_first(int motors) {
    look(ang);
    for (int m = 0, word = 1; m < motors; ++m) {
        if (mot_inh[m] == 0) ang[m] = real_word(word++);
    }
    finish_move();
}

void move_pair(int first, int second) {
    look(ang);
    ang[first] = real_word(1);
    ang[second] = real_word(2);
    finish_move();
}

// A move that an error state only checks is never made: its questions take the answers written
// for them, as those of a command that does not run, and at a terminal ask nothing.
template <class Question>
bool ask_unless_never_made(Question question) {
    const bool never_made = checks_under_way() && check_mode != Pass::checking;
    const Override quiet(passing_answers, passing_answers || never_made);
    return question();
}

// A list cannot be asked.
bool may_move_inhibited(int m) {
    if (exec_on) {
        fail_list();
        return false;
    }
    return ask_unless_never_made([m] {
        dprint(To::console, "MOT: %s motor movement inhibited.  Move anyway? ",
               mot_label[m].c_str());
        return ask_yes();
    });
}

bool lift_inhibit(int m) {
    if (!may_move_inhibited(m)) return false;
    if (passing_answers) return true;
    mot_lifted = m + 1;
    mot_inh[m] = 0;
    return true;
}

bool operator_ready() {
    if (args[4].front() != 'x') return true;
    return ask_unless_never_made([] {
        dprint(To::console, "\aTelescope In!, <cr> to start motor");
        Line ignored;
        return read_input_line(ignored.buffer());
    });
}

void mot(bool relative) {
    const int m = mot_index(args[1]);
    if (!is_motor(m) || init_load)
        return refuse("MOT: M# = %d (arg=%s)?\a\n", m, motor_word(1).c_str());
    // Every word is read before a question is asked: given up after an answer, the command would
    // leave the next answer to run as a command.
    const double target = real_word(2);
    const int rate = int_word(3);
    if (inhibited(m) && !lift_inhibit(m)) return;
    look(ang);
    ang[m] = target + (relative ? ang[m] : 0.0);
    if (rate > 0 && !passing_answers) set_speed(m, mot_acc[m], rate);
    const bool ready = operator_ready();
    stop_if_passing();
    if (ready) finish_move();
    // Also when the move was refused or only checked, its speed must not reach the next one.
    restore_spd = true;
    if (put_inhibit_back())
        dprint(To::console, "Inhibit flag for %s motor reset to ON\n", mot_label[m].c_str());
}

int direction_of(char key) {
    if (key == 'p' || key == 'k') return 1;
    return key == 'n' || key == 'j' ? -1 : 0;
}

bool at_limit_switch(int m) { return (mot_status(m) & (low_switch_bit | high_switch_bit)) != 0; }

// Called while an abort is handled, which goes on unless a motor of the tweak stands at a switch.
void unless_at_limit_switch(const MotorChoice& choice) {
    if (!at_limit_switch(choice.motor) && !(choice.coupled && at_limit_switch(TH))) throw;
}

enum class Step { made, refused, stopped };

// A step that the limits refuse moves nothing, and leaves the zone as it was. A limit switch stops
// one: the abort routine has then stopped the motors and said so, and the rest of the line is given
// up. Either way the tweak goes on from where the motors stand.
Step tweak(const MotorChoice& choice, double delta) {
    try {
        choice.turn(ang, delta);
        if (drive_to(ang)) {
            keep_zone(ang);
            return Step::made;
        }
        look(ang);
        return Step::refused;
    } catch (const AbortJump&) {
        unless_at_limit_switch(choice);
    } catch (const OperationFailed&) {
        unless_at_limit_switch(choice);
    }
    look(ang);
    keep_zone(ang);
    return Step::stopped;
}

struct Tweak {
    MotorChoice choice;
    double delta;
    bool counts;
    double monitor;
    int stopped = 0;  // the direction in which a limit switch was reached, until the next move
};

// A step of the tweak, and the count behind it. One that does not run takes the key, and neither
// moves nor counts.
void take_key(Tweak& tweaking, int direction) {
    if (passing_answers) return;
    if (direction == tweaking.stopped) {
        return dprint(To::console, "TW: %s is at a limit switch: no further that way\a\n",
                      tweaking.choice.label());
    }
    const Step step = tweak(tweaking.choice, direction * tweaking.delta);
    if (step != Step::refused) tweaking.stopped = step == Step::stopped ? direction : 0;
    if (!tweaking.counts) return;
    dprint(To::console, "\n");
    dprint(To::console, "\tCOUNTS = %ld\t\t\t\t\r", count(tweaking.monitor));
}

}  // namespace

bool put_inhibit_back() {
    if (mot_lifted == 0) return false;
    mot_inh[std::exchange(mot_lifted, 0) - 1] = 1;
    return true;
}

void mv_cmd() { move_first(CHI + 1); }
void gmv_cmd() { move_first(nmot); }
void an_cmd() { move_pair(TTH, TH); }
void pl_cmd() { move_pair(PHI, CHI); }
void mot_cmd() { mot(false); }
void dmot_cmd() { mot(true); }

void tt_cmd() {
    look(ang);
    ang[TTH] = real_word(1);
    ang[TH] = ang[TTH] / 2 + (fa.front() == 'o' ? fv : 0.0);
    finish_move();
}

void tw() {
    if (exec_on) return refuse("TW: No tweak in scan list\n\a");
    const MotorChoice choice = choose_stepped_motor(args[1]);
    const auto [delta, monitor] = real_words<2>(2);
    if (!is_motor(choice.motor) || !has_word(2) || init_load)
        return dprint(To::console, "TW: Args = M#  Delta (Monitor)\n");
    if (choice.is_inhibited()) return dprint(To::console, "TW: motor inhibit set\a\n");
    dprint(To::console, "Tweak %s motor, delta = %.4f\n", choice.label(), delta);
    look(ang);
    dprint(To::console, "Enter 'p' to move positive, 'n' to move negative\n");
    // A tweak that does not run takes its keys, and neither counts nor moves.
    if (has_word(3) && !passing_answers)
        dprint(To::console, "        COUNTS = %ld%32s\r", count(monitor), "");
    Tweak tweaking{.choice = choice, .delta = delta, .counts = has_word(3), .monitor = monitor};
    for (Line keys; read_input_line(keys.buffer());) {
        for (const char key : keys.view()) {
            const int direction = direction_of(key);
            if (direction == 0) return;
            take_key(tweaking, direction);
        }
    }
}

void mme() {
    if (!has_word(1)) return refuse("MME: arg = mcr energy\n");
    const double energy = real_word(1);
    if (kev_to_mcr(energy) == no_angle)
        return refuse("MME: The monochromator cannot reach %.3f keV\n\a", energy);
    cma();
    look(ang);
    ang[MCR] = kev_to_mcr(energy);
    move_to(ang);
}

void pr() {
    const int m = mot_index(args[1]);
    if (!is_motor(m)) return decline("PR: M# = %d? (arg=%s)\n", m, motor_word(1).c_str());
    look(ang);
    const double value = real_word(2);
    if (!fits_controller(m, value)) {
        // As with a number that cannot be read: the abort routine's report ends the line.
        dprint(To::console, "PR: %s cannot be set to %.4f: its controller counts no further\a",
               mot_label[m].c_str(), value);
        abandon();
    }
    dprint(To::all, "Reset motor %d (%s on slot %d chan %d) from %8.4f to %8.4f\n\n", m + 1,
           mot_label[m].c_str(), mot_slot[m], mot_chan[m], ang[m], value);
    set_pos(m, value);
    if (m == PHI) zone_phi = value;
    if (m == CHI) zone_chi = value;
}

}  // namespace mirvo
