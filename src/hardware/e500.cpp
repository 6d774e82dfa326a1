// The controllers' registers, and the following of a move.
#include "hardware/e500.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "display/video.h"
#include "geometry/angles.h"
#include "geometry/position.h"
#include "hardware/camac.h"
#include "platform/waiting.h"
#include "shell/console/key_service.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/language/abort.h"
#include "shell/language/scan_list.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

constexpr int start_command = 7;
constexpr int stop_command = 65;
constexpr double register_range = 1 << 23;  // signed, in 24 bits
constexpr int most_tries = 100;
constexpr int most_latches = 5;
constexpr int live_motors = 8;

// Steps as the register takes them, rounded half away from zero: from -2^23 to 2^23 - 1.
bool register_holds(double steps) {
    // 8388607.4 rounds to the largest value and passes; 8388607.5 would round to 8388608 and does
    // not. A NaN fails both comparisons.
    return steps > -register_range - 0.5 && steps < register_range - 0.5;
}

// The value is the sub-address of the execute cycle. It decides what a later read of the setting
// register gives: the position or the speed.
enum Latch { positions = 0, status_and_speed = 1 };
// As the report of a missing module shows them.
enum Asker { for_reset_speeds = 2, for_look, for_set_pos, for_set_speed, for_read_mot };

// False from just before move_mot starts the motors until they have all finished. It stays false
// if the move is left early, which is how stop_running_motors knows that there is something to
// stop.
bool moves_done = true;
// The signed register values from the last look, before folding; move_fits needs them to tell
// where a move would end.
std::array<std::int32_t, MAX_MOTORS> last_steps{};

// A channel has two sub-addresses: one for its move and status, one for its position and speed.
Naf move_register(int m, int f) { return {.n = mot_slot[m], .f = f, .a = mot_chan[m] - 1}; }
Naf setting_register(int m, int f) {
    return {.n = mot_slot[m], .f = f, .a = mot_chan[m] - 1 + e500_channels};
}

void latch(int station, Latch what) {
    set_until_q({.n = station, .f = function_code::execute, .a = what});
}

void chk_mslot(int station, Asker code) {
    // The slots are not probed again during a move. Otherwise this check turns an empty slot into
    // an error after 100 tries, where the waits for Q that follow it would go on until Ctrl-C.
    if (!moves_done) return;
    std::uint32_t ignored = 0;
    for (int tries = 0; tries < most_tries; ++tries) {
        if (Camread({.n = station, .f = function_code::read_second, .a = 0}, ignored)) return;
    }
    eprint("\aCHK_MSLOT: No E500 in slot %d, code=%d\n", station, code);
    abandon();
}

void latch_positions() {
    int latched = 0;
    for (int m = 0; m < nmot && latched < most_latches; ++m) {
        // A latch serves a whole station, so a slot that an earlier motor shares is skipped: slots
        // 3, 3, 5 need two latches.
        if (std::count(mot_slot.begin(), mot_slot.begin() + m, mot_slot[m]) > 0) continue;
        chk_mslot(mot_slot[m], for_look);
        latch(mot_slot[m], positions);
        ++latched;
    }
}

// A move in signed steps: the first stage, and the approach that follows it, 0 if there is none.
struct Stages {
    std::int32_t first = 0;
    std::int32_t approach = 0;
};

// The last approach always runs the same way, so the gears mesh on the same flank.
Stages plan_move(std::int32_t steps, std::int16_t backlash) {
    // A move in the backlash direction and no longer than the backlash is itself an approach, so
    // it runs in one stage. With a backlash of 100, a move of 50 is made directly.
    const bool short_approach =
        (steps > 0) == (backlash > 0) && std::abs(steps) <= std::abs(backlash);
    if (steps == 0 || backlash == 0 || short_approach) return {.first = steps};
    // With a backlash of 100, a move of 500 is 400 and then 100, and one of -500 is -600 and then
    // 100. The two stages add up to the move asked for.
    return {.first = steps - backlash, .approach = backlash};
}

Stages plan_move(int m, double delta) {
    return inhibited(m) ? Stages{} : plan_move(iround(delta * mot_ppd[m]), mot_bsteps[m]);
}

void start_motor(int m, std::int32_t steps) {
    forbid_while_passing("start a motor");
    // The distance has to be in the register before the start command. That command shares its
    // word with the correction, which sits one byte higher: a correction of 2 gives 2 * 256 + 7 =
    // 519.
    write_until_q(move_register(m, function_code::write), steps);
    write_until_q(move_register(m, function_code::write_second), mot_corr[m] * 256 | start_command);
}

// Starts the approach of each motor whose first stage is over. True while any motor runs.
bool poll_motors(std::span<Stages> stages) {
    bool running = false;
    for (int m = 0; m < nmot; ++m) {
        if (inhibited(m)) continue;
        const std::uint32_t status = mot_status(m);
        // Either limit switch ends the whole move, not just this motor's; limit_mot keeps the
        // motor's number, counted from 1.
        if ((status & (low_switch_bit | high_switch_bit)) != 0) {
            limit_mot = m + 1;
            abandon();
        }
        const bool moving = (status & moving_bit) != 0;
        // A motor with its approach still to come counts as running although it stands still, so
        // the caller polls again after the approach has started.
        running = running || moving || stages[m].approach != 0;
        if (moving || stages[m].approach == 0) continue;
        set_speed(m, mot_bacc[m], mot_bspd[m]);
        // The exchange leaves 0 behind, so that the approach is started once.
        start_motor(m, std::exchange(stages[m].approach, 0));
    }
    return running;
}

void show_live_positions() {
    angle_set angles{};
    // The positions are read even when they are not shown, which keeps last_positions and
    // last_steps up to date during the move.
    look(angles);
    if (!plot_keys) return;
    for (int m = 0; m < nmot && m < live_motors; ++m) {
        if (mot_inh[m] == 0) dprint(To::console, "%6.2f ", angles[m]);
    }
    if (nmot > 0) dprint(To::console, "\r");
}

}  // namespace

void look(angle_set& angles) {
    // While moves are only checked, the controllers are not touched, and last_steps keeps its old
    // values.
    if (only_checking()) {
        std::copy_n(check_ang.begin(), motors_in_use(), angles.begin());
        return;
    }
    latch_positions();
    for (int m = 0; m < nmot; ++m) {
        if (mot_ppd[m] == 0) {
            dprint(To::console, "LOOK: PPD = 0\n\a");
            abandon();
        }
        const std::uint32_t word = read_until_q(setting_register(m, function_code::read));
        // The register is a signed 24-bit number. Shifting it up and back down copies its sign bit
        // into the top byte, so 0xFFFFFF becomes -1.
        last_steps[m] = static_cast<std::int32_t>(word << 8) >> 8;
        // The sum turns -0 into 0.
        angles[m] = last_positions[m] =
            fold(m, static_cast<double>(last_steps[m]) / mot_ppd[m] + 0.0);
    }
}

void move_mot(const angle_set& deltas) {
    // A Ctrl-C that is already waiting must not let the motors start.
    platform::check_signals();
    // This comes before moves_done is cleared, because chk_mslot does not probe the slots during a
    // move.
    if (restore_spd) reset_speeds();
    moves_done = false;
    std::array<Stages, MAX_MOTORS> stages{};
    for (int m = 0; m < nmot; ++m) {
        stages[m] = plan_move(m, deltas[m]);
        // A first stage of 0 means that the motor does not move at all: plan_move never leaves an
        // approach on its own.
        if (stages[m].first != 0) start_motor(m, stages[m].first);
    }
    for (bool running = true; running;) {
        running = poll_motors(stages);
        serve_keys_in_move();
        // The positions are read after the poll, so the last pass, which finds every motor at
        // rest, records where they ended.
        show_live_positions();
        if (running) platform::idle();
    }
    end_live_line();
    // set_speed clears restore_spd, so speeds set by hand last for one move; the next move puts
    // the table's speeds back.
    moves_done = restore_spd = true;
}

void stop_running_motors() {
    // The exchange makes a second call do nothing.
    if (std::exchange(moves_done, true)) return;
    // In rounds, and before any text, so that nothing that is stuck delays the other motors.
    std::array<bool, MAX_MOTORS> stopped{};
    for (int tries = 0; tries < most_tries; ++tries) {
        for (int m = 0; m < nmot; ++m) {
            // Each try is a single cycle without a wait, and a motor that has answered is not sent
            // the command again.
            stopped[m] = stopped[m] ||
                         cam_w24(move_register(m, function_code::write_second), stop_command).q;
        }
    }
    dprint(To::console, "MOTORS RUNNING");
    for (int m = 0; m < nmot; ++m) {
        if (stopped[m]) continue;
        eprint("\n\aMotor %d, %s, may still be running: slot %d does not answer\n", m + 1,
               mot_label[m].c_str(), mot_slot[m]);
    }
}

bool fits_controller(int m, double degrees) { return register_holds(degrees * mot_ppd[m]); }

bool move_fits(int m, double delta) {
    // This comes first because plan_move rounds to a 32-bit integer, which a huge distance would
    // overflow.
    if (!fits_controller(m, delta)) return false;
    const auto [first, approach] = plan_move(m, delta);
    // While checking, last_steps does not follow the simulated position, so only the distances
    // themselves are tested.
    const std::int32_t from = only_checking() || first == 0 ? 0 : last_steps[m];
    // The turning point counts as well as the target. From 0 with a backlash of 100, a move of
    // -8388600 is refused, since its first stage would run to -8388700.
    return std::ranges::all_of(std::array{first, from + first, from + first + approach},
                               [](std::int32_t steps) { return register_holds(steps); });
}

// The latch has to come before the read, which returns what was latched and not the state at that
// moment.
std::uint32_t mot_status(int m) {
    latch(mot_slot[m], status_and_speed);
    return read_until_q(move_register(m, function_code::read));
}

void set_pos(int m, double angle) {
    chk_mslot(mot_slot[m], for_set_pos);
    // The range is not tested here; fits_controller tells beforehand whether the angle can be
    // stored.
    write_until_q(setting_register(m, function_code::write), iround(angle * mot_ppd[m]));
}

void set_speed(int m, double ramp, int rate) {
    restore_spd = false;
    chk_mslot(mot_slot[m], for_set_speed);
    // The ramp takes one byte, in hundredths, so 2.55 is the most it can hold. A negative rate
    // sets that byte to 0xFF whatever the ramp. A ramp of 0.25 with a rate of 1000 gives the word
    // 0x1903E8.
    const int hundredths = rate < 0 ? 0xFF : iround(std::trunc(ramp * 100)) & 0xFF;
    write_until_q(setting_register(m, function_code::write_second),
                  hundredths << 16 | (rate & 0xFFFF));
}

void reset_speeds() {
    for (int m = 0; m < nmot; ++m) {
        // Probing here first makes a missing module show up under this routine's code, 2, and not
        // under that of set_speed.
        chk_mslot(mot_slot[m], for_reset_speeds);
        set_speed(m, mot_acc[m], mot_spd[m]);
    }
}

Speed read_mot(int m) {
    chk_mslot(mot_slot[m], for_read_mot);
    latch(mot_slot[m], status_and_speed);
    const std::uint32_t word = read_until_q(setting_register(m, function_code::read));
    // The reverse of the packing in set_speed: 0x1903E8 reads as a ramp of 0.25 and a rate of
    // 1000. The cast restores the sign of a negative rate.
    return {.ramp = (word >> 16) / 100.0, .rate = static_cast<std::int16_t>(word)};
}

}  // namespace mirvo
