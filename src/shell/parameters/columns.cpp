// The print table of the H K L quantities, and the commands that choose columns.
#include "shell/parameters/columns.h"

#include <algorithm>

#include "hardware/analyser.h"
#include "shell/console/line_editor.h"
#include "shell/console/standard_streams.h"
#include "shell/files/records.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/parameters/replayed_labels.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

constexpr std::array<Label, hkl_quantities> initial_hkl_label = {"H", "K", "L",   "D*",   "E",
                                                                 "D", "A", "BET", "BET2", "RHO"};
std::array<Label, hkl_quantities> hkl_label = initial_hkl_label;
std::array<bool, hkl_quantities> hkl_prt = {true, true, true};
std::array<std::int16_t, hkl_quantities> hkl_dec = {4, 4, 4, 4, 4, 3, 3, 3, 3, 3};

// The place of the first text that is the same but for its case; their number if there is none.
template <class Texts>
int place_of(const Texts& texts, std::string_view wanted) {
    const auto same = [wanted](std::string_view text) { return ncase_cmp(text, wanted) == 0; };
    return static_cast<int>(std::ranges::find_if(texts, same) - texts.begin());
}

// A column whose label a replay has replaced goes by its old name in the lists of that script.
// `listed` is `named` without the command's own word, which that name never matches: it might be
// that word.
bool names_column(std::span<const Line> named, std::span<const Line> listed, const Label& label) {
    if (const Label* old = replaced_name(label)) return place_of(listed, *old) < std::ssize(listed);
    return place_of(named, label) < std::ssize(named);
}

// A column that the line does not name is switched off. But in a start-up script a list can go on
// in lines that begin with an empty word ("form , MC12 MC13"), which only add columns: the saved
// state has more names than one line holds.
void mark_columns(const Columns& columns) {
    const bool adding = init_load && !has_word(1) && has_word(2);
    const std::span<const Line> words = std::span(args).subspan(adding ? 2 : 0);
    const auto named = words.first(std::ranges::find_if(words, &Line::empty) - words.begin());
    const auto listed = named.subspan(adding || named.empty() ? 0 : 1);
    for (std::size_t i = 0; i < columns.labels.size(); ++i) {
        const bool is_named = names_column(named, listed, columns.labels[i]);
        columns.printed[i] = is_named || (adding && columns.printed[i]);
    }
}

// The saved lists begin with these words, and a list takes its own word for a name too.
bool is_list_word(std::string_view label, ColumnList lists) {
    const bool format = lists != ColumnList::iformat && ncase_cmp(label, "format") == 0;
    const bool iformat = lists != ColumnList::format && ncase_cmp(label, "iformat") == 0;
    return format || iformat;
}

enum class Fault { none, reserved, taken };

// Why the column at `row` could not be named by `label`. In a saved list "=" would make the list an
// assignment; where a motor is named, REL means the limits of TTH - TH, and a word that begins with
// a digit a motor's number. A replay may pass through two labels that change places, so there only
// the labels that never change count as taken: the others are settled when it is over.
Fault label_fault(const Label& label, const Columns& group, std::size_t row, bool replaying) {
    if (label.empty() || label == "=" || is_list_word(label, group.lists) ||
        (group.numbered && is_digit(label.front())) ||
        (!group.reserved.empty() && ncase_cmp(label, group.reserved) == 0)) {
        return Fault::reserved;
    }
    const Label& place = group.labels[row];
    for (const Columns& other : every_column()) {
        if (!share_a_list(other.lists, group.lists)) continue;
        const std::size_t end = replaying ? other.first_settable : other.labels.size();
        for (std::size_t i = 0; i < std::min(end, other.labels.size()); ++i) {
            const Label& taken = other.labels[i];
            if (&taken != &place && ncase_cmp(taken, label) == 0) return Fault::taken;
        }
    }
    return Fault::none;
}

void ask_for_columns(LongText& offered) {
    dprint(To::console, "> %s", offered.c_str());
    edit_line(offered.buffer(), EditMode::edit);
    const Line line = Line::format("f %s", offered.c_str());
    std::string_view text = line;
    tokenize(max_words, text);
}

// Without words the columns are asked for, but not in a replay, which holds no answers.
bool asks_for_columns() { return !has_word(1) && !init_load; }

void set_format(bool integration, const char* title) {
    LongText& format = integration ? ifmt : fmt;
    LongText offered = format;
    if (asks_for_columns()) ask_for_columns(offered);
    stop_if_passing();
    format = offered;
    // The saved state keeps every column, in use or not, and names them all in its lists.
    const bool every = init_load && is_saved_column_list(args[0]);
    for (scaler_set* block : counter_blocks(integration))
        mark_columns(every ? all_scaler_columns(*block) : scaler_columns(*block));
    if (!integration) {
        for (const Columns& group :
             {hkl_columns(), bin_columns(), every ? all_motor_columns() : motor_columns()})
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

std::optional<Label> column_label(const char* command, const Columns& group, std::size_t row,
                                  const Label& wanted) {
    const Fault fault = label_fault(wanted, group, row, init_load);
    if (init_load) remember_set(group.labels[row]);
    if (fault == Fault::none) return wanted;
    if (init_load) {
        replace_label(group.labels[row], wanted, group.initial[row]);
        return group.initial[row];
    }
    if (fault == Fault::reserved) {
        refuse("\a%s: \"%s\" cannot be a label\n", command, wanted.c_str());
    } else {
        refuse("\a%s: %s is the label of another column\n", command, wanted.c_str());
    }
    return std::nullopt;
}

Label shorten_label(const Columns& group, std::size_t row, int width) {
    Label& label = group.labels[row];
    const Label cut = label.view().substr(0, std::max(width, 0));
    if (cut.size() == label.size()) return cut;
    // The labels that never change are always saved as a new start has them.
    if (row >= group.first_settable && label_fault(cut, group, row, false) == Fault::none)
        label = cut;
    return cut;
}

bool is_saved_column_list(std::string_view word) { return is_list_word(word, ColumnList::both); }

bool share_a_list(ColumnList one, ColumnList other) {
    return one == ColumnList::both || other == ColumnList::both || one == other;
}

std::array<Columns, 7> every_column() {
    return {hkl_columns(),
            all_scaler_columns(scl_mon),
            bin_columns(),
            all_motor_columns(),
            all_scaler_columns(scl_b1),
            all_scaler_columns(scl_i),
            all_scaler_columns(scl_b2)};
}

Columns hkl_columns() {
    return {hkl_label, hkl_prt, hkl_dec, initial_hkl_label, ColumnList::both, hkl_quantities};
}

Columns scaler_columns(scaler_set& block) {
    Columns all = all_scaler_columns(block);
    all.labels = all.labels.first(std::max<int>(nscl, 0));
    return all;
}

Columns all_scaler_columns(scaler_set& block) {
    const ColumnList lists = &block == &scl_mon ? ColumnList::format : ColumnList::iformat;
    return {block.label, block.prt, block.dec, initial_labels(block), lists};
}

Columns bin_columns() {
    return {bin_name, bin_prt, bin_dec, initial_bin_name, ColumnList::both, max_bins};
}

Columns motor_columns() {
    Columns all = all_motor_columns();
    all.labels = all.labels.first(motors_in_use());
    return all;
}

Columns all_motor_columns() {
    return {std::span(mot_label).first(MAX_MOTORS),
            mot_prt,
            mot_dec,
            initial_mot_label,
            ColumnList::both,
            MCR + 1,
            initial_mot_label[REL],
            true};
}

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
    if (!has_word(2)) return decline("HSET: args = name (or num.) ndecimals\n\a");
    const int i = is_digit(args[1].front()) ? int_word(1) - 1 : place_of(hkl_label, args[1]);
    if (i < 0 || i >= hkl_quantities) return decline("HSET: Bad num = %d\n", i);
    hkl_dec[i] = int_word(2);
    dprint(To::console, "HSET OK\n");
}

}  // namespace mirvo
