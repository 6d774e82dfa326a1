// The print table of the H K L quantities, and the commands that choose columns.
#include "shell/parameters/columns.h"

#include <algorithm>

#include "hardware/analyser.h"
#include "shell/console/line_editor.h"
#include "shell/files/records.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

std::array<Label, hkl_quantities> hkl_label = {"H", "K", "L",   "D*",   "E",
                                               "D", "A", "BET", "BET2", "RHO"};
std::array<bool, hkl_quantities> hkl_prt = {true, true, true};
std::array<std::int16_t, hkl_quantities> hkl_dec = {4, 4, 4, 4, 4, 3, 3, 3, 3, 3};

// The place of the first text that is the same but for its case; their number if there is none.
template <class Texts>
int place_of(const Texts& texts, std::string_view wanted) {
    const auto same = [wanted](std::string_view text) { return ncase_cmp(text, wanted) == 0; };
    return static_cast<int>(std::ranges::find_if(texts, same) - texts.begin());
}

// A column that the line does not name is switched off. But in a start-up script a list can go on
// in lines that begin with an empty word ("form , MC12 MC13"), which only add columns: the saved
// state has more names than one line holds.
void mark_columns(const Columns& columns) {
    const bool adding = init_load && !has_word(1) && has_word(2);
    const std::span<const Line> words = std::span(args).subspan(adding ? 2 : 0);
    const auto named = words.first(std::ranges::find_if(words, &Line::empty) - words.begin());
    for (std::size_t i = 0; i < columns.labels.size(); ++i) {
        const bool is_named = place_of(named, columns.labels[i]) < std::ssize(named);
        columns.printed[i] = is_named || (adding && columns.printed[i]);
    }
}

bool taken_in(std::span<const Label> labels, const Label& label, const Label& place) {
    return std::ranges::any_of(labels, [&](const Label& other) {
        return &other != &place && ncase_cmp(other, label) == 0;
    });
}

void ask_for_columns(LongText& offered) {
    dprint(To::console, "> %s", offered.c_str());
    edit_line(offered.buffer(), EditMode::edit);
    const Line line = Line::format("f %s", offered.c_str());
    std::string_view text = line;
    tokenize(max_words, text);
}

void set_format(bool integration, const char* title) {
    if (!has_word(1) && !init_load) ask_for_columns(integration ? ifmt : fmt);
    for (scaler_set* block : counter_blocks(integration)) mark_columns(scaler_columns(*block));
    if (!integration) {
        for (const Columns& group : {hkl_columns(), bin_columns(), motor_columns()})
            mark_columns(group);
    }
    modified = true;
    // A heading shortens the labels that are wider than their columns. Replayed, the saved state
    // must come back as it was written, so its headings wait for the first scan.
    if (init_load) return;
    dprint(To::console, "NEW %s FORMAT:\n", title);
    col_heads(To::console, Counters::shown, integration);
}

}  // namespace

bool label_is_usable(const char* command, const Label& label, const Label& place,
                     ColumnList lists) {
    if (label == "=") {
        refuse("\a%s: \"=\" cannot be a label\n", command);
        return false;
    }
    // A replay may pass through two labels that change places; what it loads was checked when
    // typed.
    if (init_load) return true;
    const auto taken = [&](std::span<const Label> labels) {
        return taken_in(labels, label, place);
    };
    // Both lists name the H K L quantities and the motors.
    const bool in_both = taken(hkl_label) || taken(std::span(mot_label).first(MAX_MOTORS));
    const bool in_format =
        lists != ColumnList::iformat && (taken(scl_mon.label) || taken(bin_name));
    const bool in_iformat = lists != ColumnList::format &&
                            (taken(scl_b1.label) || taken(scl_i.label) || taken(scl_b2.label));
    if (!in_both && !in_format && !in_iformat) return true;
    refuse("\a%s: %s is the label of another column\n", command, label.c_str());
    return false;
}

Columns hkl_columns() { return {hkl_label, hkl_prt, hkl_dec}; }

Columns scaler_columns(scaler_set& block) {
    return {std::span(block.label).first(std::max<int>(nscl, 0)), block.prt, block.dec};
}

Columns bin_columns() { return {bin_name, bin_prt, bin_dec}; }

Columns motor_columns() { return {std::span(mot_label).first(motors_in_use()), mot_prt, mot_dec}; }

void form_cmd() { set_format(false, "COLUMN"); }
void ifor_cmd() { set_format(true, "INTG COLUMN"); }

void hpar_cmd() {
    dprint(To::console, "\nHKL PRINT PARAMETERS:\nLABEL        DEC PRINT\n");
    for (int i = 0; i < hkl_quantities; ++i) {
        dprint(To::console, " %-4s         %d   %s\n", hkl_label[i].c_str(), hkl_dec[i],
               on_off(hkl_prt[i]));
    }
}

void hset() {
    if (!has_word(2)) return dprint(To::console, "HSET: args = name (or num.) ndecimals\n\a");
    const int i = is_digit(args[1].front()) ? int_word(1) - 1 : place_of(hkl_label, args[1]);
    if (i < 0 || i >= hkl_quantities) return dprint(To::console, "HSET: Bad num = %d\n", i);
    hkl_dec[i] = int_word(2);
    dprint(To::console, "HSET OK\n");
}

}  // namespace mirvo
