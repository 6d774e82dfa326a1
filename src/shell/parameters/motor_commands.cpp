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
#include "shell/startup/state.h"

namespace mirvo {
namespace {

void print_limits(int row) {
    dprint(To::console, "%5s %8.2f %8.2f\n", mot_label[row].c_str(), mot_low[row], mot_high[row]);
}

double whole_word(int word) { return int_word(word); }

// Only 0 and 1 are inhibit flags: `mv` would take another for inhibited, and the rest of the
// program for free.
std::int16_t inhibit_flag(std::string_view text) {
    const std::int16_t flag = get_bool(text);
    if (flag == 0 || flag == 1) return flag;
    return no_value;
}

double flag_word(int word) { return inhibit_flag(args[word]); }

std::int16_t whole(double value) { return static_cast<std::int16_t>(value); }

// What `mset` sets from its words behind the motor's station and channel, one row to a word in
// their order. A double holds every value of a whole word exactly.
struct Setting {
    double (*read)(int word);
    void (*store)(int m, double value);
};
constexpr int first_setting_word = 5;
constexpr int inhibit_word = 12;
constexpr std::array<Setting, 9> settings = {{
    {real_word, [](int m, double value) { mot_acc[m] = value; }},
    {whole_word, [](int m, double value) { mot_spd[m] = whole(value); }},
    {real_word, [](int m, double value) { mot_bacc[m] = value; }},
    {whole_word, [](int m, double value) { mot_bspd[m] = whole(value); }},
    {whole_word, [](int m, double value) { mot_bsteps[m] = whole(value); }},
    {whole_word, [](int m, double value) { mot_corr[m] = whole(value); }},
    {whole_word, [](int m, double value) { mot_ppd[m] = whole(value); }},
    {flag_word, [](int m, double value) { mot_inh[m] = whole(value); }},
    // 0 or less keeps the motor's own decimals.
    {whole_word, [](int m, double value) { mot_dec[m] = value > 0 ? whole(value) : mot_dec[m]; }},
}};

// Tested before any word is read: a number passes, to be refused in its turn when it is malformed
// or no flag.
bool is_flag_word(std::string_view text) {
    return is_digit(front_of(text)) || text.starts_with('-') || get_bool(text) != no_value;
}

void refuse_mset() {
    refuse(
        "\aMSET: Args = M#, LABEL, SLOT, CHAN, ACC, SPD, BACC, BSPD, BSTEPS, CORR, PPD, INH\n"
        "ACC time in sec, SPD in pulses per sec, PPD = pulses per degree\n");
}

}  // namespace

void mset() {
    const int m = int_word(1) - 1;
    const std::int16_t slot = int_word(3);
    const std::int16_t channel = int_word(4);
    if (!has_word(2) || !is_flag_word(args[inhibit_word]) || m < 0 || m >= MAX_MOTORS ||
        channel < 1 || channel > e500_channels || !is_station(slot)) {
        return refuse_mset();
    }
    // Every word is read before any is stored: a refused one must leave the whole row as it was,
    // or the motor could be driven through another motor's channel.
    std::array<double, settings.size()> values{};
    for (std::size_t i = 0; i < settings.size(); ++i)
        values[i] = settings[i].read(first_setting_word + static_cast<int>(i));
    if (values[inhibit_word - first_setting_word] == no_value) return refuse_mset();
    // The geometry knows the first five motors by their rows.
    const std::optional<Label> label =
        m > MCR ? column_label("MSET", all_motor_columns(), m, args[2]) : mot_label[m];
    if (!label) return;
    modified = true;
    mot_label[m] = *label;
    mot_slot[m] = slot;
    mot_chan[m] = channel;
    for (std::size_t i = 0; i < settings.size(); ++i) settings[i].store(m, values[i]);
    // A replay leaves alone the controller of a motor out of use, which may not be there: `nmot`
    // has its speeds sent before it moves. The other motors may still be due for their normal
    // speeds.
    if (is_motor(m) || !init_load) {
        const Override still_due(restore_spd, restore_spd);
        set_speed(m, mot_acc[m], mot_spd[m]);
    }
    dprint(To::console, "MSET: OK\n");
}

void minhib() {
    const int words = word_count();
    if (words < 3 || words == max_words)
        return refuse("MINHIB: args = motor1, (motor2, ...), flag_val\n");
    const std::int16_t flag = inhibit_flag(args[words - 1]);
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
    if (has_word(1) && row == no_value) return decline("LM: Motor number error=%d\a\n", row);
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
