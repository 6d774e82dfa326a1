// Assignments: name = value, with one optional operator and operand.
#pragma once

#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/text.h"

namespace mirvo {

// Where assignments are echoed. The variable scans silence them.
inline To echo_to = To::console;

// The value before the last assignment that was typed, or before the running variable scan.
inline double old_value = 0.0;

// What `assign` found. A refusal is `no_value`.
enum : int {
    protected_variable = -2,
    no_variable = 0,
    integer_variable = 1,
    double_variable = 2,
    lattice_variable = 4,
    reflection_variable = 8,
    string_variable = 16,
};

// With an empty `v` the variable is only shown. `old` receives the value from before.
int assign(const Line& name, std::string_view v, std::string_view op, std::string_view incr,
           double& old);

// The line of a start-up script that last set the string variable `name`; line 0 where none has.
InputPlace replayed_place(std::string_view name);

}  // namespace mirvo
