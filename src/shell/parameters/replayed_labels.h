// What a replay of a start-up script does to the labels of the columns.
#pragma once

#include "shell/parameters/columns.h"

namespace mirvo {

// Held by a replay of a start-up script for as long as it runs. A label that the replay replaces
// names its column in the lists of that script alone. When the replay is over, no two columns that
// a list cannot tell apart keep one label: a label that never changes and a column's first label
// stay, and otherwise the one that was set first; the other column takes its first label, and the
// error stream names the line that set it.
class ReplayedLabels {
public:
    ReplayedLabels() = default;
    ~ReplayedLabels();
    ReplayedLabels(const ReplayedLabels&) = delete;
    ReplayedLabels& operator=(const ReplayedLabels&) = delete;
};

// The line of the replay that is read sets the label of `column`.
void remember_set(const Label& column);
// The line gives `column` the label `wanted`, which cannot be used: the column takes its first
// label `initial`, the error stream says so, and the lists of the same script still call the
// column `wanted`.
void replace_label(const Label& column, const Label& wanted, const Label& initial);
// The name by which the lists of the running replay call a column whose label it replaced; null
// for any other column.
const Label* replaced_name(const Label& column);

}  // namespace mirvo
