// Remembers how high each column stands, so that an update draws only the difference.
#include "display/spectrum_plot.h"

#include <algorithm>
#include <array>
#include <utility>

#include "display/video.h"
#include "hardware/analyser.h"

namespace mirvo {
namespace {

// Shows a window of 630 channels, starting at `mco`, as columns one pixel wide. A frame or a
// redraw empties the field and notes in `col_top` that nothing stands there; `mca_lin` and
// `mca_log` then compare each new height with that note and paint the difference. `mca_fit` does
// not use the note and needs an empty field. When a column outgrows the scale in `mca_lin`, the
// next update erases all columns and doubles it.
constexpr PlotArea area = {.box = {5, 14, 634, 233}, .decades = 7};
constexpr int columns = area.box.right - area.box.left + 1;
// With 630 columns this is 394, and the last column then shows channel 1023.
constexpr std::int16_t last_start = 1024 - columns;
constexpr long first_scale = 500;
constexpr int bins_per_row = 10;
constexpr std::array band_colour = {colour::brown, colour::yellow};

long mca_scale = first_scale;
bool mca_rescale = false;
std::array<int, columns> col_colour{};
std::array<int, columns> col_top{};

int channel_of(int column) { return std::clamp<int>(mco, 0, last_start) + column; }

long count_in(int column) { return mca_sum(channel_of(column), channel_of(column)); }

int colour_of(int channel) {
    for (int k = 0; k < bins_in_use(); ++k) {
        // Both ends belong to the bin, and where bins overlap the first one gives the colour.
        if (bin_start[k] <= channel && channel <= bin_end[k]) return band_colour[k % 2];
    }
    return colour::grey;
}

void draw_line(int column, int colour, int from, int to) {
    fill_in(colour, {area.box.left + column, from, area.box.left + column, to});
}

void erase_columns() {
    area.erase();
    // Has to go with the erasure: `set_top` would otherwise take the columns as still standing and
    // paint too little.
    col_top.fill(area.box.bottom);
}

void start_scale() {
    mca_rescale = false;
    mca_scale = first_scale;
}

void set_top(int column, int top) {
    top = std::max(top, area.box.top);
    const int before = std::exchange(col_top[column], top);
    // A smaller y is higher. A column going from 200 to 190 gets only rows 190 to 200 in its
    // colour; one that sinks has the rows it gives up painted white.
    if (top != before)
        draw_line(column, top < before ? col_colour[column] : colour::white, top, before);
}

// Ten bins to a row; the second ten stand three rows further down.
void list_bins(int row, int column, Name (*text_of)(int bin)) {
    for (int k = 0; k < bins_in_use(); ++k) {
        if (k % bins_per_row == 0) move_text_to(row + 3 * (k / bins_per_row), column);
        platform::screen.set_text_colour(band_colour[k % 2]);
        platform::screen.write(text_of(k));
    }
    platform::screen.set_text_colour(colour::light_red);
}

void show_bin_counts() {
    roi_integrate();
    list_bins(19, 1, [](int k) { return Name::format("%8ld", bin_counts[k]); });
}

}  // namespace

void spectrum_frame(Scale scale) {
    mco = std::min(mco, last_start);
    if (scale == Scale::linear) start_scale();
    // Colours are worked out once to a frame, so a changed bin shows its colour only after the
    // next one.
    for (int i = 0; i < columns; ++i) col_colour[i] = colour_of(channel_of(i));
    col_top.fill(area.box.bottom);
    area.draw_frame(colour::blue, colour::light_red, scale, mca_scale);
    write_at(1, 40, Name::format("channels %d to %d", channel_of(0), channel_of(columns - 1)));
    list_bins(18, 4, [](int k) { return Name::format("MC%02d    ", k + 1); });
}

void spectrum_redraw(Scale scale) {
    platform::screen.set_text_colour(colour::light_red);
    erase_columns();
    if (scale == Scale::linear) {
        start_scale();
        show_scale(mca_scale);
    }
    show_pos();
}

void mca_lin() {
    if (std::exchange(mca_rescale, false)) {
        erase_columns();
        mca_scale *= 2;
        show_scale(mca_scale);
    }
    for (int i = 0; i < columns; ++i) {
        const int top = area.linear_top(count_in(i), mca_scale);
        mca_rescale = mca_rescale || top < area.box.top;
        set_top(i, top);
    }
    show_bin_counts();
}

void mca_log() {
    for (int i = 0; i < columns; ++i) set_top(i, area.log_top(count_in(i)));
    show_bin_counts();
}

void mca_fit() {
    std::array<long, columns> counts{};
    // All counts are read before any is drawn, because the scale depends on the largest; 1234
    // gives 2000.
    for (int i = 0; i < columns; ++i) counts[i] = count_in(i);
    mca_scale = round_scale(std::max(100L, std::ranges::max(counts)));
    show_scale(mca_scale);
    for (int i = 0; i < columns; ++i) {
        draw_line(i, col_colour[i], area.box.bottom,
                  std::max(area.linear_top(counts[i], mca_scale), area.box.top));
    }
    show_bin_counts();
}

}  // namespace mirvo
