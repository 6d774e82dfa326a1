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

Columns hkl_columns();
Columns scaler_columns(scaler_set& block);
Columns bin_columns();
Columns motor_columns();

void form_cmd();
void ifor_cmd();
void hpar_cmd();
void hset();

}  // namespace mirvo
