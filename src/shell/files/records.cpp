// Lays out the columns of headings and records.
#include "shell/files/records.h"

#include "display/video.h"
#include "hardware/analyser.h"
#include "platform/screen.h"
#include "shell/files/output_files.h"
#include "shell/language/scan_progress.h"
#include "shell/parameters/columns.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

// The room for the sign, the whole part and the point, in a column that has decimals.
constexpr int whole_part = 5;

void center_label(To dest, const Columns& columns, std::size_t row, int width) {
    // A negative width would reach `%*s` as left-justified padding, and so print blanks where
    // there is no room.
    width = std::max(width, 0);
    const Label label = shorten_label(columns, row, width);
    const int length = static_cast<int>(label.size());
    // An odd blank goes behind the label: 3 characters in a width of 8 get 2 before and 3 after.
    const int before = (width - length) / 2;
    const int after = width - before - length;
    trace(1, "\n%s: nstart=%d, lablen=%d, nstop=%d, wid=%d\n", label.c_str(), before, length, after,
          width);
    dprint(dest, "%*s%s%*s", before, "", label.c_str(), after, "");
}

// `extra_width` is `whole_part` for columns printed by `print_decimal`. Counts pass 0, because
// their stored number is already the full width.
void center_labels(To dest, const Columns& columns, int extra_width) {
    for (std::size_t i = 0; i < columns.labels.size(); ++i) {
        if (!columns.printed[i]) continue;
        center_label(dest, columns, i, columns.decimals[i] + extra_width);
    }
}

// With 4 decimals the width is 9, which -123.4567 just fills. A longer number is not cut but
// pushes the rest of the line to the right.
void print_decimal(To dest, double value, int decimals) {
    dprint(dest, "%*.*f", decimals + whole_part, decimals, value);
}

// Values are matched to columns by index, so `values` needs a place for the columns that are not
// printed too.
void print_decimals(To dest, const Columns& columns, std::span<const double> values) {
    for (std::size_t i = 0; i < columns.labels.size(); ++i) {
        if (columns.printed[i]) print_decimal(dest, values[i], columns.decimals[i]);
    }
}

// On the graphics console the counting channel stands out in the next colour.
void print_count(To dest, double count, int width, bool counting_channel) {
    const bool highlighted = counting_channel && ega == graphics_console;
    if (highlighted) platform::screen.set_text_colour(txc + 1);
    dprint(dest, "%*.0f", width, count);
    if (highlighted) platform::screen.set_text_colour(txc);
}

void counter_values(To dest, const scaler_set& block) {
    for (int i = 0; i < nscl; ++i) {
        if (block.prt[i]) print_count(dest, scaler_value(i, block), block.dec[i], ct_ch == i);
    }
}

void bin_values(To dest) {
    for (int i = 0; i < max_bins; ++i) {
        if (!bin_prt[i]) continue;
        // `ct_ch` names a bin by a negative number, -1 for bin 0 and -2 for bin 1, so that no bin
        // is taken for a scaler channel.
        print_count(dest, static_cast<double>(bin_counts[i]), bin_dec[i], ct_ch == -(i + 1));
    }
}

// With 11 motors in use, a row from 0 ends before 8 and one from 8 ends before 11. From 11 on, the
// row is empty.
int end_of_row(int first) { return std::min(first + motors_per_row, motors_in_use()); }

}  // namespace

void col_heads(To dest, Counters counters, bool integration) {
    const Record whole;
    if (vs_on) dprint(dest, " %s    ", vs_name.c_str());
    center_labels(dest, hkl_columns(), whole_part);
    if (counters == Counters::shown) {
        // `data_point` asks `integrating()` instead of taking an argument, so `integration` must
        // agree with it for the headings to stand over their counters.
        for (scaler_set* block : counter_blocks(integration))
            center_labels(dest, scaler_columns(*block), 0);
        if (mca != no_analyser) center_labels(dest, bin_columns(), 0);
    }
    center_labels(dest, motor_columns(), whole_part);
    dprint(dest, "\n");
}

// The order of the groups, and the tests that leave some out, must stay the same as in
// `col_heads`.
void data_point(To dest, const angle_set& angles, const hkl_rec& hkl, Counters counters) {
    const Record whole;
    print_decimals(dest, hkl_columns(), hkl);
    if (counters == Counters::shown) {
        for (const scaler_set* block : counter_blocks(integrating())) counter_values(dest, *block);
        if (mca != no_analyser) bin_values(dest);
    }
    print_decimals(dest, motor_columns(), angles);
    dprint(dest, "\n");
}

void motor_label_row(To dest, int first) {
    const Columns motors = motor_columns();
    // The printed flags are not consulted, and the width is that of `print_decimal`, so
    // `motor_angle_row` with the same `first` lines up underneath.
    for (int m = first; m < end_of_row(first); ++m)
        center_label(dest, motors, m, mot_dec[m] + whole_part);
}

void motor_angle_row(To dest, const angle_set& angles, int first) {
    for (int m = first; m < end_of_row(first); ++m) print_decimal(dest, angles[m], mot_dec[m]);
}

}  // namespace mirvo
