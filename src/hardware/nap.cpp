// A pause during which the keyboard stays polled.
#include "hardware/nap.h"

#include <cmath>

#include "geometry/angles.h"
#include "platform/waiting.h"
#include "shell/console/keyboard.h"
#include "shell/console/print.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"
#include "shell/override.h"
#include "shell/startup/date_text.h"

namespace mirvo {
namespace {

// The test comes last, so the keyboard is polled at least once, even for a wait of zero. The loop
// looks at the clock again after each idle, so an early return from it does not shorten the nap.
void sleep_until(platform::Time end) {
    do {
        platform::idle_until(end);
        kbd();
    } while (platform::now() < end && !nap_broken);
}

}  // namespace

void wait() {
    if (!has_word(1)) return refuse("WAIT: arg = wait time in minutes\n\a");
    const double minutes = real_word(1);
    // Parts of a second are dropped: 0.025 minutes is 1.5 seconds and gives a nap of 1.
    const long seconds = iround(std::trunc(minutes * 60.0));
    const platform::Time end = platform::now() + std::chrono::seconds(seconds);
    // Cleared for each nap, or an earlier interruption would end this one after its first poll.
    nap_broken = false;
    const Override napping(nap_on, true);
    dprint(To::console, "Nap %ld sec (%.2f min.)\nStarting time = %s\nSnoozing ... ", seconds,
           minutes, date_str());
    sleep_until(end);
    if (!nap_broken) return dprint(To::console, "Waking\n");
    // The ratio makes the unit a minute with a fraction, so 90 seconds left are printed as 1.50.
    const std::chrono::duration<double, std::ratio<60>> left = end - platform::now();
    dprint(To::console, "\aNap interrupt!, %.2f min left\n", left.count());
}

}  // namespace mirvo
