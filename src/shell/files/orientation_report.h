// The printouts of the lattice, the reflections and the frozen-angle mode.
#pragma once

#include "shell/console/print.h"

namespace mirvo {

void lat_print(To dest);

// The orientation block, with which every data file begins.
void print_params(To dest);

// A mode that it does not know becomes the omega mode.
void print_frz();

// One reflection, by its row, behind the name of the command that shows it.
void print_reflection(const char* command, int row);

}  // namespace mirvo
