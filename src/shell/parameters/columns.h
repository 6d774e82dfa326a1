// Which columns the headings and records have.
#pragma once

#include <optional>

#include "shell/parameters/scalers.h"

namespace mirvo {

// The texts that `form` and `ifor` offer for editing.
inline LongText fmt = "h k l tim cts tth th phi chi";
inline LongText ifmt = "h k l tim cts tth th phi chi";

// The headings that a column shows in, and so the lists of names that must tell it apart from the
// others: those of `form`, of `ifor`, or both. The bins are named by `form` alone, but show in
// both.
enum class ColumnList { both, format, iformat };

// One group of columns, as far as it is in use.
struct Columns {
    std::span<Label> labels;
    std::span<bool> printed;
    std::span<const std::int16_t> decimals;
    // The labels that a new start gives them.
    std::span<const Label> initial;
    ColumnList lists;
    // The labels from this row on are set by a command and saved; those before never change.
    std::size_t first_settable = 0;
    // A word that names something else wherever these columns are named.
    std::string_view reserved = {};
    // Where these columns are named, a word that begins with a digit is a column's number.
    bool numbered = false;
};

// The label that `wanted` gives the column at `row`, when a list of names can tell it from every
// other column and a saved list would not be taken for an assignment; none when it is refused, as
// a running list's errors are. A start-up replay takes the column's first label instead, and says
// so on the error stream.
std::optional<Label> column_label(const char* command, const Columns& group, std::size_t row,
                                  const Label& wanted);

// Cuts the label of `row` to a heading `width` wide, and gives what the heading shows. The label
// keeps the cut for good only while that still names its own column alone in a saved list.
Label shorten_label(const Columns& group, std::size_t row, int width);

// Whether a line of a start-up script with this command word is a list of columns as the saved
// state keeps it: it reaches every column, in use or not, and it is a list even when its first
// name is "=", for older ones let a column have that label.
bool is_saved_column_list(std::string_view word);

// Whether columns of these two groups show in one heading, so that a list must tell them apart.
bool share_a_list(ColumnList one, ColumnList other);
// Every column that a list can name, in use or not.
std::array<Columns, 7> every_column();

Columns hkl_columns();
Columns scaler_columns(scaler_set& block);
Columns bin_columns();
Columns motor_columns();
// Every motor and every channel, in use or not: what a setter must tell its label from.
Columns all_motor_columns();
Columns all_scaler_columns(scaler_set& block);

void form_cmd();
void ifor_cmd();
void hpar_cmd();
void hset();

}  // namespace mirvo
