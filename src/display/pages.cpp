// Lays the variable tables out on the screen.
#include "display/pages.h"

#include "display/plot_parts.h"
#include "shell/files/orientation_report.h"
#include "shell/language/variables.h"

namespace mirvo {
namespace {

constexpr int long_strings = 4;  // these have a line each; the rest stand two to a line
constexpr int cells_per_row = 4;

void print_value(const var_desc<std::int16_t>& row) {
    dprint(To::console, "%-5s = %d", row.name, *row.value);
}
void print_value(const var_desc<double>& row) {
    dprint(To::console, "%-5s = %.4f", row.name, *row.value);
}

// Begins two rows below the text before it.
template <class Table>
void show_table(const Table& table) {
    const int first_row = platform::screen.position().row + 2;
    for (int i = 0; i < std::ssize(table); ++i) {
        move_text_to(first_row + i / cells_per_row, 3 + 20 * (i % cells_per_row));
        print_value(table[i]);
    }
}

}  // namespace

void show_strs() {
    print_params(To::console);
    blank_line();
    for (int i = 0; i < long_strings; ++i)
        dprint(To::console, "\n %-4s = %s", svars[i].name, svars[i].buffer.data());
    dprint(To::console, "\n");
    for (int i = long_strings; i < nsvars; ++i) {
        dprint(To::console, " %-4s = %-31s%s", svars[i].name, svars[i].buffer.data(),
               i % 2 == 1 ? "\n" : "");
    }
}

void show_vars() {
    write_at(2, 32, "GENERAL VARIABLES");
    show_table(ivars);
    show_table(dvars);
    show_table(lvars);
}

}  // namespace mirvo
