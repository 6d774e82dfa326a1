// What each key does at the prompt, in a move and in a count.
#include "display/dispatcher.h"

#include <cstdint>

#include "display/history_plot.h"
#include "display/pages.h"
#include "display/spectrum_plot.h"
#include "display/video.h"
#include "hardware/counting.h"
#include "platform/console.h"
#include "platform/waiting.h"
#include "shell/console/help.h"
#include "shell/console/keyboard.h"
#include "shell/language/scan_progress.h"
#include "shell/override.h"

namespace mirvo {
namespace {

using platform::screen;

// Draws pictures on one page of the screen while the console keeps the other. `fkey` remembers the
// console's cursor and background, brings up the picture page and lets `act_on_key` run until no
// further key has to be handled. Then it makes the console page active again, so later printing
// goes behind the picture. `last_fkey` is kept between calls, and a refresh uses it to bring the
// same picture up to date. With the console showing, a refresh does nothing.
constexpr int console_page = 0;
constexpr int picture_page = 1;

std::uint8_t last_fkey = scan::f1;
platform::TextPosition saved_pos;
platform::ColourValue saved_bk = 0;

bool is_refresh(Caller caller) {
    return caller == Caller::count_refresh || caller == Caller::move_refresh;
}
bool in_move(Caller caller) { return caller == Caller::move_key || caller == Caller::move_refresh; }

// The picture stays visible, and what is printed goes to the console behind it.
void print_to_console() {
    // With the console already active the saved position is out of date, and going back to it
    // would print over newer text.
    if (screen.active_page() == console_page) return;
    screen.set_active_page(console_page);
    screen.set_position(saved_pos);
    screen.set_text_colour(txc);
}

void text_page() {
    print_to_console();
    plot_keys = true;
    screen.set_visual_page(console_page);
    screen.set_background(saved_bk);
}

enum class Outcome { done, count_over, next_key };

// The last update comes after the end of the count, so that the plot shows the whole of it.
Outcome keep_live(void (*update)()) {
    while (!display_key_pending()) {
        const bool over = preset_reached();
        if (ega != graphics_suspended) update();
        if (over) return Outcome::count_over;
        platform::idle();
    }
    return Outcome::next_key;
}

Outcome spectrum(Scale scale, Caller caller) {
    const bool linear = scale == Scale::linear;
    // A refresh finds the frame in place: in a count the columns are started afresh, in a move
    // only the positions are renewed.
    if (!is_refresh(caller)) spectrum_frame(scale);
    if (caller == Caller::count_refresh) spectrum_redraw(scale);
    if (caller == Caller::editor) {
        (linear ? mca_fit : mca_log)();
        // The key is only waited for and not taken, so it is still pending after the return.
        await_display_key();
    } else if (in_move(caller)) {
        screen.set_text_colour(colour::light_red);
        show_pos();
    } else {
        return keep_live(linear ? mca_lin : mca_log);
    }
    return Outcome::done;
}

void show_last_scan(Scale scale) {
    const Override all_points(pt_index, npts);
    history_frame(scale);
}

Outcome history(Scale scale, Caller caller) {
    if (caller == Caller::editor) {
        show_last_scan(scale);
        while (!display_key_pending()) {
            if (ega != graphics_suspended) show_clock(colour::yellow);
            platform::idle_for_keys();
        }
        return Outcome::done;
    }
    // Point 0 in a count means a new scan, so the frame is drawn again and the old bars go; later
    // points only add the last finished bar.
    if (!is_refresh(caller) || (caller == Caller::count_refresh && pt_index == 0)) {
        history_frame(scale);
    } else if (caller == Caller::count_refresh) {
        history_redraw(scale);
    }
    if (!in_move(caller)) return keep_live(scale == Scale::linear ? ct_lin : ct_log);
    screen.set_text_colour(colour::yellow);
    show_pos();
    show_clock(colour::yellow);
    return Outcome::done;
}

Outcome page(void (*show)(), Caller caller) {
    if (!is_refresh(caller)) {
        screen.set_text_colour(txc);
        screen.set_background(saved_bk);
        screen.clear();
        show();
        key_bar();
    }
    if (caller == Caller::editor || ega == graphics_suspended) await_display_key();
    return Outcome::done;
}

void switch_graphics() {
    print_to_console();
    ega = ega == graphics_console ? graphics_suspended : graphics_console;
    // `set_console_mode` enters graphics only when the screen is not in it yet, so this forces a
    // full switch.
    platform::set_text_mode();
    set_console_mode();
}

Outcome act_on_key(Caller& caller) {
    if (take_esc()) {
        text_page();
        return Outcome::done;
    }
    if (!is_refresh(caller) || display_key_pending()) {
        // A refresh would draw no frame, so a new key turns the call into a key call; the
        // reference carries that into the next turns of the loop.
        if (is_refresh(caller)) caller = in_move(caller) ? Caller::move_key : Caller::count_key;
        last_fkey = take_fkey();
    }
    switch (last_fkey) {
        case scan::f1: return spectrum(Scale::linear, caller);
        case scan::f2: return spectrum(Scale::logarithmic, caller);
        case scan::f3: return history(Scale::linear, caller);
        case scan::f4: return history(Scale::logarithmic, caller);
        case scan::f5: return page(show_strs, caller);
        case scan::f6: return page(show_vars, caller);
        case scan::f8: return page(list_names, caller);
        default:
            // F7 stays in `last_fkey`, and without this test every refresh would switch the mode
            // again.
            if (last_fkey == scan::f7 && !is_refresh(caller)) switch_graphics();
            return Outcome::done;
    }
}

}  // namespace

bool fkey(Caller caller) {
    if (plot_keys && is_refresh(caller)) return false;
    saved_pos = screen.position();
    // While a picture shows, the background is the picture's own and must not replace the saved
    // one. `plot_keys` is therefore read before it is cleared.
    if (plot_keys) saved_bk = screen.background();
    plot_keys = false;
    screen.set_visual_page(picture_page);
    screen.set_active_page(picture_page);
    Outcome outcome = Outcome::next_key;
    while (outcome == Outcome::next_key) outcome = act_on_key(caller);
    print_to_console();
    return outcome == Outcome::count_over;
}

void await_display_key() {
    while (!display_key_pending()) platform::idle_for_keys();
}

void leave_picture() {
    CursorMark::hide();
    if (ega != graphics_console) {
        platform::set_text_mode();
        plot_keys = true;
    } else if (!plot_keys) {
        text_page();
    }
}

}  // namespace mirvo
