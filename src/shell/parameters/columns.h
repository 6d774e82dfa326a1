// Which columns the headings and records have.
#pragma once

#include "shell/parameters/scalers.h"

namespace mirvo {

// The texts that `form` and `ifor` offer for editing.
inline LongText fmt = "h k l tim cts tth th phi chi";
inline LongText ifmt = "h k l tim cts tth th phi chi";

// One group of columns, as far as it is in use.
struct Columns {
    std::span<Label> labels;
    std::span<bool> printed;
    std::span<const std::int16_t> decimals;
};

// The columns that one list of names, as `form` or `ifor` take it, can name.
enum class ColumnList { both, format, iformat };

// Whether `label` can name the column at `place`: a list of names must tell every column from the
// others, and "=" would make it an assignment. Says why not, and fails a running list.
bool label_is_usable(const char* command, const Label& label, const Label& place, ColumnList lists);

Columns hkl_columns();
Columns scaler_columns(scaler_set& block);
Columns bin_columns();
Columns motor_columns();

void form_cmd();
void ifor_cmd();
void hpar_cmd();
void hset();

}  // namespace mirvo
