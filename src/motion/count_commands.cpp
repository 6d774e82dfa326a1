// A count, shown with the position and its H K L.
#include "motion/count_commands.h"

#include "geometry/angle_calculation.h"
#include "geometry/calculate_commands.h"
#include "geometry/position.h"
#include "hardware/counting.h"
#include "hardware/e500.h"
#include "motion/count_point.h"
#include "motion/drive.h"
#include "shell/files/output_files.h"
#include "shell/files/records.h"
#include "shell/language/numbers.h"
#include "shell/language/words.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

// The monitor is shortened to four digits, so 123456 shows as 1.235e+05, while the time is printed
// in full. The temperature channel appears only if it is marked for printing.
void show_monitors(To dest) {
    const auto& label = scl_mon.label;
    const auto& cts = scl_mon.cts;
    dprint(dest, "%s = %.4g, %s = %ld", label[monitor_channel].c_str(),
           static_cast<double>(cts[monitor_channel]), label[timer_channel].c_str(),
           cts[timer_channel]);
    if (scl_mon.prt[temperature_channel])
        dprint(dest, "\n%s = %ld", label[temperature_channel].c_str(), cts[temperature_channel]);
    dprint(dest, "\n");
}

// A second word keeps all on the screen if it begins with 0, and else leaves only the record.
void show_counts(const char* title) {
    // Without a second word, frame and record both go everywhere. With `0` both go to the console
    // alone; with another word such as `1` the frame goes nowhere and the record still goes
    // everywhere.
    const To record = args[2].front() == '0' ? To::console : To::all;
    const To frame = has_word(2) && record == To::all ? To::nowhere : record;
    dprint(frame, "\n%s:\n", title);
    // The position must be read before the H K L is calculated from it, and both before the record
    // is written.
    look(ang);
    acal(ang, show_hkl);
    const Record whole;
    col_heads(frame, Counters::shown, integrating());
    data_point(record, ang, show_hkl, Counters::shown);
    show_monitors(frame);
}

}  // namespace

void ct() {
    // An integrated count leaves the motors at the end of its sweep, so the position is kept
    // beforehand and driven back to afterwards. The counts are shown before that return, with the
    // angles where the sweep ended.
    angle_set start = integrating() ? present_angles() : angle_set{};
    count(has_word(1) ? real_word(1) : ti);
    show_counts("CT");
    if (!integrating()) return;
    move_to(start);
    dprint(To::console, "\n");
}

void cr() {
    // The counters are stopped first, so that what is shown is the finished count.
    stop_count(scl_mon);
    show_counts("CR");
}

}  // namespace mirvo
