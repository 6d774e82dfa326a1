// `mset`, `minh`, `lm` and `mpar`.
#include "shell/parameters/motor_commands.h"

#include "hardware/camac.h"
#include "hardware/e500.h"
#include "shell/console/print.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/override.h"
#include "shell/parameters/columns.h"

namespace mirvo {
namespace {

void print_limits(int row) {
    dprint(To::console, "%5s %8.2f %8.2f\n", mot_label[row].c_str(), mot_low[row], mot_high[row]);
}

// The words of `mset` behind the motor's station and channel, in the order that they are read.
struct MotorWords {
    double acc;
    std::int16_t spd;
    double bacc;
    std::int16_t bspd;
    std::int16_t bsteps;
    std::int16_t corr;
    std::int16_t ppd;
    std::int16_t inh;
    std::int16_t dec;  // 0 or less keeps the motor's own
};

bool is_flag_word(std::string_view text) {
    return is_digit(front_of(text)) || text.starts_with('-') || get_bool(text) != no_value;
}

}  // namespace

void mset() {
    const int m = int_word(1) - 1;
    const std::int16_t slot = int_word(3);
    const std::int16_t channel = int_word(4);
    if (!has_word(2) || !is_flag_word(args[12]) || m < 0 || m >= MAX_MOTORS || channel < 1 ||
        channel > e500_channels || !is_station(slot)) {
        return refuse(
            "\aMSET: Args = M#, LABEL, SLOT, CHAN, ACC, SPD, BACC, BSPD, BSTEPS, CORR, PPD, INH\n"
            "ACC time in sec, SPD in pulses per sec, PPD = pulses per degree\n");
    }
    // The geometry knows the first five motors by their rows.
    const std::optional<Label> label =
        m > MCR ? column_label("MSET", all_motor_columns(), m, args[2]) : mot_label[m];
    if (!label) return;
    // Every word is read before any is stored: a refused one must leave the whole row as it was,
    // or the motor could be driven through another motor's channel.
    const MotorWords words{.acc = real_word(5),
                           .spd = int_word(6),
                           .bacc = real_word(7),
                           .bspd = int_word(8),
                           .bsteps = int_word(9),
                           .corr = int_word(10),
                           .ppd = int_word(11),
                           .inh = get_bool(args[12]),
                           .dec = int_word(13)};
    modified = true;
    mot_label[m] = *label;
    mot_slot[m] = slot;
    mot_chan[m] = channel;
    mot_acc[m] = words.acc;
    mot_spd[m] = words.spd;
    mot_bacc[m] = words.bacc;
    mot_bspd[m] = words.bspd;
    mot_bsteps[m] = words.bsteps;
    mot_corr[m] = words.corr;
    mot_ppd[m] = words.ppd;
    mot_inh[m] = words.inh;
    if (words.dec > 0) mot_dec[m] = words.dec;
    // The other motors may still be due for their normal speeds.
    const Override still_due(restore_spd, restore_spd);
    set_speed(m, mot_acc[m], mot_spd[m]);
    dprint(To::console, "MSET: OK\n");
}

void minhib() {
    const int words = word_count();
    if (words < 3 || words == max_words)
        return refuse("MINHIB: args = motor1, (motor2, ...), flag_val\n");
    const std::int16_t flag = get_bool(args[words - 1]);
    if (flag == no_value) return refuse("MINHIB: flag_val??\a\n");
    // Every motor is named before any is set: a refused word must not have lifted the inhibit of
    // the motors before it.
    for (int word = 1; word < words - 1; ++word) {
        if (!is_motor(mot_index(args[word]))) return refuse("MINHIB: mot_num??\a\n");
    }
    for (int word = 1; word < words - 1; ++word) {
        const int m = mot_index(args[word]);
        mot_inh[m] = flag;
        modified = true;
        dprint(To::console, "%s inhibit %s\n", mot_label[m].c_str(), on_off(inhibited(m)));
    }
}

void lm() {
    const int row = mot_index(args[1]);
    if (has_word(1) && row == no_value)
        return dprint(To::console, "LM: Motor number error=%d\a\n", row);
    dprint(To::console, "MOTOR    LOW      HIGH\n-----  -------  -------\n");
    if (!has_word(1)) {
        for (int m = 0; m < nmot; ++m) print_limits(m);
        return print_limits(REL);
    }
    if (has_word(3)) {
        // Both or neither: half of a new window could allow what both forbid.
        const auto [low, high] = real_words<2>(2);
        mot_low[row] = low;
        mot_high[row] = high;
        modified = true;
    }
    print_limits(row);
}

void mpar_cmd() {
    reset_speeds();
    dprint(To::console, "MOTOR PARAMETERS:\n");
    dprint(To::console, "# LABEL SL CH  ACC   SPD  BACC  BSPD BSTEPS CORR    PPD INH  DEC PRT\n");
    for (int m = 0; m < nmot; ++m) {
        const Speed speed = read_mot(m);
        dprint(To::console, "%d %5s %2d %2d  %.1f%6d   %.1f%6d   %4d  %3d %6d  %3s  %1d   %3s\n",
               m + 1, mot_label[m].c_str(), mot_slot[m], mot_chan[m], speed.ramp, speed.rate,
               mot_bacc[m], mot_bspd[m], mot_bsteps[m], mot_corr[m], mot_ppd[m],
               inhibited(m) ? "YES" : "NO ", mot_dec[m], on_off(mot_prt[m]));
    }
}

}  // namespace mirvo
