// Scales, frames, the clock and the bar of function keys.
#include "display/plot_parts.h"

#include <cmath>

#include "display/video.h"
#include "hardware/e500.h"
#include "platform/clock.h"
#include "shell/files/records.h"

namespace mirvo {
namespace {

using platform::screen;

// Places counts, text and the time on whichever page is active. A `PlotArea` works in pixels, with
// y growing downwards, while texts go by row and column from 1. `draw_frame` clears the page and
// so has to come before anything else on it. `last_time` links the date and the clock: emptying it
// makes the next `show_clock` draw.
constexpr int side_column = 72;
// The words of the frame before the number take 14 columns, so the number begins here in both
// places.
constexpr int scale_column = 15;

Label last_time;

int top_at(const platform::Rectangle& box, double share_of_height) {
    // A huge count would overflow the conversion to int; -1 still lies above the boxes of both
    // plots and so still tells that the count does not fit.
    return static_cast<int>(std::max(box.bottom - share_of_height, -1.0));
}

int height_of(const platform::Rectangle& box) { return box.bottom - box.top + 1; }

Label three_pairs(char separator, int first, int second, int third) {
    return Label::format("%02d%c%02d%c%02d", first, separator, second, separator, third);
}

constexpr std::array<std::string_view, 8> key_labels = {"ESC: text", "F1: MCA",    "F2: log MCA",
                                                        "F3: CT",    "F4: log CT", "F5: prmtrs",
                                                        "F6: vars",  "F8: help"};

// The box characters of code page 437 at the left, between two cells and at the right.
void bar_line(int row, std::string_view joints, bool labelled) {
    write_at(row, 1, " ");
    for (const std::string_view& label : key_labels) {
        // The first label is known by its address and gets the left joint. In the unlabelled lines
        // each letter becomes a dash, so the joints stand under one another.
        screen.write(joints.substr(&label == key_labels.data() ? 0 : 1, 1));
        for (const char& letter : label)
            screen.write(labelled ? std::string_view(&letter, 1) : "\xCD");
    }
    screen.write(joints.substr(2));
}

}  // namespace

void PlotArea::erase() const { fill_in(colour::white, box); }

int PlotArea::linear_top(long count, long full_scale) const {
    // 250 counts of 500 in rows 14 to 320: 320 - 250 * 307 / 500 = 166.5, cut to 166.
    return top_at(box,
                  static_cast<double>(count * height_of(box)) / static_cast<double>(full_scale));
}

int PlotArea::log_top(long count) const {
    // Counts of 0 and 1 both lie on the base line, since 0 has no logarithm.
    return top_at(box, std::log10(std::max(count, 1L)) * height_of(box) / decades);
}

void PlotArea::draw_frame(int background, int text_colour, Scale scale, long full_scale) const {
    screen.clear();
    screen.set_background(bk_palette[background]);
    screen.set_text_colour(text_colour);
    erase();
    write_at(1, 1, " full scale = ");
    screen.write(scale == Scale::linear ? Name::format("%ld", full_scale)
                                        : Name::format("%.e", std::pow(10, decades)));
    move_text_to(24, 1);
    motor_label_row(To::console, 0);
    show_pos();
}

long round_scale(long count) {
    const long unit = count < 900 ? 100 : 1000;
    // 850 becomes 900 and 1234 becomes 2000. 0 stays 0, which `linear_top` cannot divide by, so
    // callers pass at least 100.
    return (count + unit - 1) / unit * unit;
}

void show_scale(long full_scale) {
    write_at(1, scale_column, Name::format("%ld      ", full_scale));
}

void move_text_to(int row, int column) { screen.set_position({row, column}); }

void write_at(int row, int column, std::string_view text) {
    move_text_to(row, column);
    screen.write(text);
}

void fill_in(int colour, platform::Rectangle area) {
    screen.set_drawing_colour(colour);
    screen.fill(area);
}

void show_pos() {
    move_text_to(25, 1);
    angle_set angles{};
    look(angles);
    motor_angle_row(To::console, angles, 0);
}

void show_date() {
    const std::tm today = platform::local_time();
    write_at(21, side_column,
             three_pairs('/', today.tm_mon + 1, today.tm_mday, today.tm_year % 100));
    last_time = "";
}

void show_clock(int colour) {
    const std::tm now = platform::local_time();
    const Label time = three_pairs(':', now.tm_hour, now.tm_min, now.tm_sec);
    // This leaves the text colour as it was, so a caller that writes on in that colour sets it
    // itself.
    if (time == last_time.view()) return;
    screen.set_text_colour(colour);
    write_at(22, side_column, time);
    last_time = time;
}

void key_bar() {
    if (ega == graphics_suspended) return;
    bar_line(23, "\xD5\xD1\xB8", false);
    bar_line(24, "\xB3\xB3\xB3", true);
    bar_line(25, "\xD4\xCF\xBE", false);
}

}  // namespace mirvo
