// Keeps, while a start-up script is replayed, which labels it set and replaced, and settles them
// when it is over.
#include "shell/parameters/replayed_labels.h"

#include <algorithm>
#include <exception>

#include "shell/console/print.h"
#include "shell/console/standard_streams.h"

namespace mirvo {
namespace {

// The columns whose label the replay replaced, each with the name by which the lists of the same
// script still call it; and the line that last set each label, with the order of the settings,
// which may be two to a line.
struct Replaced {
    const Label* column;
    Label name;
};
struct SetBy {
    const Label* column;
    int line;
    int order;
};
constexpr std::size_t settable_labels = MAX_MOTORS + 4 * max_channels;
std::array<Replaced, settable_labels> replaced{};
std::size_t replaced_count = 0;
std::array<SetBy, settable_labels> set_by{};
std::size_t set_count = 0;
int settings = 0;
Line replayed_source;

template <class Row>
Row* row_of(std::span<Row> rows, const Label& column) {
    const auto row = std::ranges::find(rows, &column, &Row::column);
    return row == rows.end() ? nullptr : &*row;
}

// None for a label from before the replay.
const SetBy* setting_of(const Label& column) {
    return row_of(std::span(set_by).first(set_count), column);
}

int line_that_set(const Label& column) {
    const SetBy* setting = setting_of(column);
    return setting == nullptr ? 0 : setting->line;
}

int order_of(const Label& column) {
    const SetBy* setting = setting_of(column);
    return setting == nullptr ? 0 : setting->order;
}

void report_replaced(int line, const Line& source, const Label& wanted, const Label& initial) {
    eprint("\n\aLine %d of %s: \"%s\" cannot be a label, and is replaced by %s\n", line,
           source.c_str(), wanted.c_str(), initial.c_str());
}

bool holds_first_label(const Columns& group, std::size_t row) {
    return ncase_cmp(group.labels[row], group.initial[row]) == 0;
}

// The column whose label the column at `row` has, and must leave to it; null when there is none. A
// label that never changes is a first label. A column's first label stays where it is, and
// otherwise the one that came first: a label from before the replay, or one set before.
const Label* rival(const Columns& group, std::size_t row) {
    if (holds_first_label(group, row)) return nullptr;
    const Label& label = group.labels[row];
    for (const Columns& other : every_column()) {
        if (!share_a_list(other.lists, group.lists)) continue;
        for (std::size_t i = 0; i < other.labels.size(); ++i) {
            const Label& taken = other.labels[i];
            if (&taken == &label || ncase_cmp(taken, label) != 0) continue;
            if (holds_first_label(other, i) || order_of(label) > order_of(taken)) return &taken;
        }
    }
    return nullptr;
}

// A column that gives way takes its first label, which another column may hold in turn: that one
// gives way next. No column does so twice. The line named is the one that set the label given up,
// or for a label from before the replay the one that set it again.
void settle_labels() {
    for (bool settled = false; !settled;) {
        settled = true;
        for (const Columns& group : every_column()) {
            for (std::size_t row = group.first_settable; row < group.labels.size(); ++row) {
                const Label* taken = rival(group, row);
                if (taken == nullptr) continue;
                Label& label = group.labels[row];
                const int line = line_that_set(label);
                report_replaced(line > 0 ? line : line_that_set(*taken), replayed_source, label,
                                group.initial[row]);
                label = group.initial[row];
                settled = false;
            }
        }
    }
}

}  // namespace

// A replay that the program's end cuts short leaves the labels as they are.
ReplayedLabels::~ReplayedLabels() {
    if (set_count > 0 && std::uncaught_exceptions() == 0) settle_labels();
    replaced_count = set_count = 0;
    settings = 0;
}

void remember_set(const Label& column) {
    const InputPlace place = input_place();
    replayed_source = place.source;
    const SetBy setting{&column, place.line, ++settings};
    if (SetBy* known = row_of(std::span(set_by).first(set_count), column)) {
        *known = setting;
    } else if (set_count < set_by.size()) {
        set_by[set_count++] = setting;
    }
}

void replace_label(const Label& column, const Label& wanted, const Label& initial) {
    const InputPlace place = input_place();
    report_replaced(place.line, place.source, wanted, initial);
    if (Replaced* known = row_of(std::span(replaced).first(replaced_count), column)) {
        known->name = wanted;
    } else if (replaced_count < replaced.size()) {
        replaced[replaced_count++] = {&column, wanted};
    }
}

const Label* replaced_name(const Label& column) {
    const Replaced* known = row_of(std::span(replaced).first(replaced_count), column);
    return known == nullptr ? nullptr : &known->name;
}

}  // namespace mirvo
