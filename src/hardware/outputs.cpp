// The commands `sp` and `att`. A value that is refused is never written.
#include "hardware/outputs.h"

#include <array>
#include <cmath>

#include "hardware/camac.h"
#include "shell/console/print.h"
#include "shell/language/abort.h"
#include "shell/language/numbers.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

constexpr double full_scale_volts = 5.0;
constexpr double full_scale_word = 4096.0;

using Switches = std::array<double, 4>;

// Does not return, so the callers go straight on after their tests without a `return` of their
// own.
[[noreturn]] void reject(const char* why) {
    dprint(To::console, "%s", why);
    abandon();
}

// Volts are scaled to the converter's word and the fraction is cut off: 2.5 V gives 2048, and 1 V
// gives 819 from 819.2. The range is not tested here; `sp` does that first.
void set_dac(double volts, int dac_register) {
    write_until_q({.n = dac, .f = function_code::write, .a = dac_register},
                  static_cast<std::int32_t>(volts / full_scale_volts * full_scale_word));
}

void att(const Switches& on) {
    // The bits do not follow the order of the switches: switch 1 is worth 4, switch 2 is 1, switch
    // 3 is 8 and switch 4 is 2. The settings 1,0,1,0 give 12, and all on gives 15. Each entry must
    // be exactly 0 or 1, or it would spill into another switch's bit.
    const auto code = static_cast<int>(4 * on[0] + on[1] + 8 * on[2] + 2 * on[3]);
    stdout_print("tdah! in cam_hdwe in att, stuff = %d\n", code);
    write_until_q({.n = E140, .f = function_code::write, .a = 0}, code);
}

}  // namespace

void sp() {
    if (!has_word(1)) reject("SP:  args = volts, [register]\n");
    const double volts = real_word(1);
    if (volts > full_scale_volts || volts < 0.0) reject("SP:  valid range 0 - 5 volts.\n");
    set_dac(volts, int_word(2));
}

void att_cmd() {
    // One word alone sets all four switches. Two or three words are neither form and are rejected
    // below, where the count includes the command itself: four settings make five words.
    const bool one_for_all = has_word(1) && !has_word(2) && !has_word(3) && !has_word(4);
    if (!one_for_all && word_count() <= 4)
        reject("att: args = #,#,#,# switches 1-4 on or off (1 or 0)\n");
    stdout_print("finished checking for nul response\n");
    stdout_print("the arglen =%d", arglen(1));
    Switches switches = real_words<4>(1);
    stdout_print("finished loading args into the array swits\n");
    if (one_for_all) switches.fill(switches[0]);
    stdout_print("finished checking for 1 arg and if so then loading all the same\n");
    for (double& value : switches) {
        // Cut to a whole number before the test, so 1.9 passes as 1 and -0.5 as 0. All four are
        // tested before `att` writes anything.
        value = std::trunc(value);
        if (value != 0 && value != 1) reject("att: switches are either on(1) or off(0)\n");
    }
    stdout_print("Calling subroutine att\n");
    att(switches);
}

}  // namespace mirvo
