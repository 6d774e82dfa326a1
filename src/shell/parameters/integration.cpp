// The command `intg`.
#include "shell/parameters/integration.h"

#include <cstdlib>

#include "geometry/angles.h"
#include "shell/console/print.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

// False when the settings are not to be shown.
bool set_integration(double time) {
    const MotorChoice choice = choose_motor(args[1]);
    // A script may set `nmot` only later.
    const int motors = init_load ? MAX_MOTORS : nmot;
    // A coupled choice skips the range test because its motor is TTH. In a replay the label REL is
    // still refused here, as its row equals `MAX_MOTORS`; the pair is asked for with a word that
    // begins with 0.
    if (!choice.coupled && (choice.motor < 0 || choice.motor >= motors)) {
        decline("ISET: M# = %d (arg=%s)?\a\n", choice.motor, motor_word(1).c_str());
        return false;
    }
    Integration wanted{.mot_idx = choice.coupled ? REL : choice.motor,
                       .start = real_word(2),
                       .stop = real_word(3)};
    wanted.iflag = int_word(5);
    // The speed depends on the motor and range already in `wanted`, and `intg_rec` is replaced
    // only once it fits, so a sweep that is too fast leaves the old settings whole.
    if (const auto speed = wanted.speed_for(time)) {
        wanted.spd = *speed;
        intg_rec = wanted;
        modified = true;
    } else {
        refuse("INTG: The sweep is too long for its time\n\a");
    }
    return true;
}

}  // namespace

// For the coupled pair these are TTH's pulses; the sign of `mot_ppd` does not matter.
double Integration::sweep_pulses() const {
    return std::abs(mot_ppd[driven().motor]) * ang_diff(stop, start);
}

// At 2000 pulses per degree, 2 degrees make 4000 pulses: 10 s gives 400, while 0.1 s would need
// 40000 and gives none. The floor of 1 keeps `sweep_time` from dividing by zero.
std::optional<std::int16_t> Integration::speed_for(double seconds) const {
    return to_int16(std::max(sweep_pulses() / seconds, 1.0));
}

void intg() {
    const double time = real_word(4);
    if (time < shortest_sweep || !has_word(5)) {
        refuse("INTG: args = mot_num start stop time iflag\n");
    } else if (!set_integration(time)) {
        return;
    }
    dprint(To::console,
           "Motor integration parameters:\n"
           "Mot. %d (%s), start = %.3f, stop = %.3f, tim = %.1f (spd = %d), iflag = %s\n",
           intg_rec.mot_idx + 1, mot_label[intg_rec.mot_idx].c_str(), intg_rec.start, intg_rec.stop,
           intg_rec.sweep_time(), intg_rec.spd, on_off(intg_rec.iflag == 1));
}

}  // namespace mirvo
