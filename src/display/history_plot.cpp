// The full scale only grows during a scan, and all bars are drawn anew only when it does.
#include "display/history_plot.h"

#include <algorithm>
#include <utility>

#include "display/video.h"
#include "hardware/counting.h"
#include "shell/language/scan_progress.h"

namespace mirvo {
namespace {

// Turns the finished counts and the running one into bars on a white field. `history_frame` comes
// first, because it sets the bar width and, for the linear plot, the scale that the other
// functions use. Drawing a bar only adds blue, so a change of scale means erasing the field and
// drawing the finished bars again.
constexpr PlotArea area = {.box = {5, 14, 559, 320}, .decades = 6};
constexpr std::array side_labels = {"MON", "TIM", "CTS"};

long ct_scale = 500;
bool ct_rescale = false;
int bar_width = 1;

int label_row(int channel) { return 2 + 4 * channel; }

int finished_points() { return std::min<int>(pt_index, history_points); }

void draw_bar(int point, int top) {
    if (bar_width * point >= area.box.right) return;
    const int left = area.box.left + bar_width * point;
    // Leaves one white column between bars: a width of 5 gives 4 blue pixels.
    fill_in(colour::blue, {left, top, left + bar_width - 2, area.box.bottom});
}

void draw_finished_bar(Scale scale, int point) {
    draw_bar(point, scale == Scale::linear ? area.linear_top(ct_hist[point], ct_scale)
                                           : area.log_top(ct_hist[point]));
}

void draw_finished_bars(Scale scale) {
    for (int point = 0; point < finished_points(); ++point) draw_finished_bar(scale, point);
}

void draw_rescaled() {
    area.erase();
    show_scale(ct_scale);
    draw_finished_bars(Scale::linear);
}

// Reads into a copy: the count that is running may be another block's.
long show_running_counts() {
    scaler_set block = scl_mon;
    read_scalers(block);
    for (int i = 0; i < std::ssize(side_labels); ++i)
        write_at(label_row(i) + 1, 71, Name::format("%9ld", block.cts[i]));
    return counting_channel(block);
}

void draw_running_bar(int top) {
    draw_bar(pt_index, std::max(top, area.box.top));
    show_clock(colour::yellow);
}

}  // namespace

void history_frame(Scale scale) {
    if (scale == Scale::linear) {
        ct_rescale = false;
        // Starts from a least value, so empty or small counts never lead to a scale of 0; a
        // largest count of 1234 ends as 2000.
        ct_scale = pt_index == 0 ? 500 : 100;
        for (int point = 0; point < finished_points(); ++point)
            ct_scale = std::max(ct_scale, ct_hist[point]);
        ct_scale = round_scale(ct_scale);
    }
    // 50 points give 554 / 50 = 11 pixels; from 111 points on the least width of 5 holds. No
    // points mean one bar across the field, and no division by 0.
    bar_width = npts == 0 ? 555 : std::max(554 / npts, 5);
    area.draw_frame(colour::red, colour::yellow, scale, ct_scale);
    for (int i = 0; i < std::ssize(side_labels); ++i) write_at(label_row(i), 75, side_labels[i]);
    show_date();
    show_clock(colour::yellow);
    draw_finished_bars(scale);
}

void history_redraw(Scale scale) {
    platform::screen.set_text_colour(colour::yellow);
    show_clock(colour::yellow);
    if (scale == Scale::linear) ct_rescale = false;
    if (pt_index < 1 || pt_index > history_points) return;
    const int last = pt_index - 1;
    if (scale == Scale::logarithmic || ct_hist[last] <= ct_scale)
        return draw_finished_bar(scale, last);
    while (ct_hist[last] > ct_scale) ct_scale *= 2;
    ct_rescale = true;
    draw_rescaled();
}

void ct_lin() {
    if (std::exchange(ct_rescale, false)) {
        ct_scale *= 2;
        draw_rescaled();
    }
    const int top = area.linear_top(show_running_counts(), ct_scale);
    // The larger scale waits for the next update, and each update doubles it at most once. At a
    // scale of 500, 499 counts already reach above the box, as 320 - 499 * 307 / 500 is cut to 13.
    ct_rescale = top < area.box.top;
    draw_running_bar(top);
}

void ct_log() { draw_running_bar(area.log_top(show_running_counts())); }

}  // namespace mirvo
