// The four scaler blocks, their output values and the commands that define them.
#include "shell/parameters/scalers.h"

#include "hardware/analyser.h"
#include "hardware/camac.h"
#include "shell/console/print.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/parameters/columns.h"

namespace mirvo {
namespace {

// The base labels of all four blocks, in the channel order of the header's enum. The longest with
// a suffix, such as "CH12.B1", has 7 characters and fits the 9 of a `Label`.
constexpr scaler_set::Column<Label> channel_labels = {"MON", "TIM", "CTS", "CH4",  "CH5",  "CH6",
                                                      "CH7", "CH8", "CH9", "CH10", "CH11", "CH12"};

// Runs at compile time. Fields not named here keep the defaults of `scaler_set`, and the channels
// left out of `prt` become false, so only the second and third are printed.
constexpr scaler_set integration_block(std::string_view suffix) {
    scaler_set block{.label = channel_labels,
                     .sl = {16, 16, 16, 16, 18, 18, 18, 18, 19, 19, 19, 19},
                     .prt = {false, true, true}};
    // The suffix keeps the blocks' labels apart: "CTS" becomes "CTS.B1", "CTS.I" or "CTS.B2".
    for (Label& label : block.label) label.append(suffix);
    return block;
}

// An operator not listed, such as the `i` of the printed heading, leaves the value as it is. So
// does division by zero or a negative operand: 500 / 0 gives 500.
double apply_op(double value, char op, double operand) {
    switch (to_lower(op)) {
        case '*':
        case 'm': return value * operand;
        case '+':
        case 'a': return value + operand;
        case '-':
        case 's': return value - operand;
        case '/':
        case 'd': return operand > 0 ? value / operand : value;
        default: return value;
    }
}

bool is_channel_number(int number) { return number >= 1 && number <= max_channels; }

// A new start wires the channels from the fifth on beyond a module's sub-addresses, where `sset`
// wires none, and older saved states hold such a channel as it was. A line that asks for just what
// the channel has changes nothing, and refuses nothing.
bool has_already(const scaler_set& block, int i, std::int16_t slot, std::int16_t channel,
                 std::int16_t partner) {
    const auto is_number = [](int word, double value) {
        return num_check(args[word], false) == 0 && leading_real(args[word]) == value;
    };
    // Labels and operators must match in case too, and of an operator word only the first
    // character counts. The width is compared only if the line gives one.
    return block.label[i] == args[2].view() && block.sl[i] == slot && block.ch[i] == channel &&
           block.nch_op[i] == args[5].front() && block.nch[i] == partner &&
           block.sf_op[i] == args[7].front() && is_number(8, block.scale[i]) &&
           (!has_word(9) || is_number(9, block.dec[i]));
}

// Words 1 to 8 are required and word 9, the width, is optional. Channel numbers are typed from 1,
// while the block's arrays are indexed from 0.
void scaler_def(const char* name, scaler_set& block) {
    const int number = int_word(1);
    const std::int16_t slot = int_word(3);
    const std::int16_t channel = int_word(4);
    const bool complete = word_count() > 8;
    // On a short line the partner is 0, which is no channel number, so the check below turns the
    // line away.
    const std::int16_t partner = complete ? int_word(6) : std::int16_t{0};
    const int i = number - 1;
    if (!is_channel_number(number) || !is_channel_number(partner) || channel < 1 ||
        channel > channels_per_module || !is_station(slot)) {
        // The number is tested first because `has_already` indexes the block with `i`, and
        // `complete` because it reads the words up to 8.
        if (is_channel_number(number) && complete && has_already(block, i, slot, channel, partner))
            return dprint(To::console, "%s: OK\n", name);
        return refuse(
            "\a%s: Args = S#, LABEL, SLOT, CHAN, NCH_OP, NCH, SF_OP, SCALE_FAC, [ DEC ]\n", name);
    }
    // Every word is read before any is stored: a refused one leaves the channel as it was.
    const double scale = real_word(8);
    const std::int16_t width = int_word(9);
    // Without a label the command ends here, before `modified` is set or a field is stored.
    const std::optional<Label> label = column_label(name, all_scaler_columns(block), i, args[2]);
    if (!label) return;
    modified = true;
    block.label[i] = *label;
    block.sl[i] = slot;
    block.ch[i] = channel;
    block.nch_op[i] = args[5].front();
    block.nch[i] = partner;
    block.sf_op[i] = args[7].front();
    block.scale[i] = scale;
    // A width of zero or less keeps the column's present one.
    if (width > 0) block.dec[i] = width;
    dprint(To::console, "%s: OK\n", name);
}

// Lists the first `nscl` channels only, though the set commands accept all twelve.
void scaler_par(const char* title, const scaler_set& block) {
    dprint(To::console, "\n%s PARAMETERS: {output=(cts OP cts[NCH]) OP SCALE, OP=i,+,-,*,/}\n",
           title);
    dprint(To::console, "# LABEL SL CH OP NCH OP SCALE DEC PRINT\n");
    for (int i = 0; i < nscl; ++i) {
        dprint(To::console, "%d %5s %2d  %d %2c %3d %2c %5g %3d  %s\n", i + 1,
               block.label[i].c_str(), block.sl[i], block.ch[i], block.nch_op[i], block.nch[i],
               block.sf_op[i], block.scale[i], block.dec[i], on_off(block.prt[i]));
    }
}

// The initial blocks stay constant beside the live ones, so a column's first label can still be
// found after a script has changed it.
constexpr scaler_set initial_mon{.label = channel_labels,
                                 .sl = {6, 6, 6, 6, 6, 6, 18, 18, 18, 18, 19, 19},
                                 .prt = {true, true, true, true}};
constexpr scaler_set initial_b1 = integration_block(".B1");
constexpr scaler_set initial_i = integration_block(".I");
constexpr scaler_set initial_b2 = integration_block(".B2");

}  // namespace

// `constinit` has the live blocks filled before any code runs, so no other file's initialisation
// can meet them empty.
constinit scaler_set scl_mon = initial_mon;
constinit scaler_set scl_b1 = initial_b1;
constinit scaler_set scl_i = initial_i;
constinit scaler_set scl_b2 = initial_b2;

// A block is known by its address, so a copy would not be recognised and would get the labels of
// `scl_b2`.
std::span<const Label> initial_labels(const scaler_set& block) {
    if (&block == &scl_mon) return initial_mon.label;
    if (&block == &scl_b1) return initial_b1.label;
    return &block == &scl_i ? initial_i.label : initial_b2.label;
}

std::span<scaler_set* const> counter_blocks(bool integration) {
    static constexpr std::array blocks = {&scl_mon, &scl_b1, &scl_i, &scl_b2};
    const std::span<scaler_set* const> all = blocks;
    // The order of the array matters: normal counting must come first, followed by the three
    // integration blocks in the order they are measured.
    return integration ? all.subspan(1) : all.first(1);
}

// `channel` counts from 0 but `nch` from 1. The partner's count enters raw, without its own scale:
// 5000 counts, divided by a scale of 100 and then by a partner's 25, give 2.
double scaler_value(int channel, const scaler_set& block) {
    const auto counts = static_cast<double>(block.cts[channel]);
    const auto partner = static_cast<double>(block.cts[block.nch[channel] - 1]);
    const double scaled = apply_op(counts, block.sf_op[channel], block.scale[channel]);
    return apply_op(scaled, block.nch_op[channel], partner);
}

// With `ct_ch` at 2 this is the block's third channel; at -1 it is `bin_counts[0]`, whatever the
// block. Past either end, as at 12, the result is 0.
long counting_channel(const scaler_set& block) {
    if (ct_ch >= 0) return ct_ch < max_channels ? block.cts[ct_ch] : 0;
    return -ct_ch <= max_bins ? bin_counts[-ct_ch - 1] : 0;
}

void spar_cmd() { scaler_par("SCALER", scl_mon); }

void iparm_cmd() {
    scaler_par("START", scl_b1);
    scaler_par("INTG", scl_i);
    scaler_par("STOP", scl_b2);
}

void sset_cmd() { scaler_def("SSET", scl_mon); }
void iset_cmd() { scaler_def("ISET", scl_i); }
void i1set_cmd() { scaler_def("I1SET", scl_b1); }
void i2set_cmd() { scaler_def("I2SET", scl_b2); }

}  // namespace mirvo
