// What the plots and pages have in common. All of it is drawn on the active page.
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace mirvo {

enum class Scale { linear, logarithmic };

// The white field of a plot, whose bottom row is the base line.
struct PlotArea {
    platform::Rectangle box;
    int decades;  // of the logarithmic scale

    void erase() const;

    // The y of a count. It lies above the box when the count does not fit.
    int linear_top(long count, long full_scale) const;
    int log_top(long count) const;

    // Clears the page and draws the field, the full scale, and the motors' labels and positions.
    void draw_frame(int background, int text_colour, Scale scale, long full_scale) const;
};

// Raised to a multiple of 100, or from 900 on of 1000.
long round_scale(long count);
// Writes the number over the one in the frame.
void show_scale(long full_scale);

void move_text_to(int row, int column);
void write_at(int row, int column, std::string_view text);
void fill_in(int colour, platform::Rectangle area);

void show_pos();
// The clock draws only a time that has changed; the date brings it back after a new frame.
void show_date();
void show_clock(int colour);
void key_bar();

}  // namespace mirvo
