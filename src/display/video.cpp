// Switches between the text and the graphics console.
#include "display/video.h"

#include <optional>

#include "platform/console.h"
#include "shell/console/print.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

using platform::screen;

// Matches the screen to the console variables and paints the editor's cursor on the graphics
// console. There is one place for a mark, shared by all `CursorMark` objects, so `hide` needs no
// object and a second call in a row does nothing.
std::optional<platform::TextPosition> marked;

}  // namespace

void set_console_mode() {
    if (ega != graphics_console) {
        platform::set_text_mode();
        // Suspending leaves the flag as it was; the plain text console always shows its page.
        plot_keys = plot_keys || ega != graphics_suspended;
        return;
    }
    if (!screen.graphics()) {
        platform::set_graphics_mode();
        plot_keys = true;
    }
    screen.set_text_colour(txc);
    screen.set_wrap(wrap != 0);
    // The background is common to both pages, and a plot keeps its own.
    if (plot_keys) screen.set_background(bk_palette[platform::colour_index(bkc)]);
}

void cvid_cmd() {
    if (!has_word(1)) return decline("new value for ega?\n");
    const long mode = leading_int(args[1]);
    // Checked before the conversion, as 65537 would otherwise become 1.
    if (mode < text_console || mode > graphics_suspended) return;
    ega = static_cast<std::int16_t>(mode);
    // From text mode `set_console_mode` sets the graphics mode up afresh, even if it was on.
    platform::set_text_mode();
    set_console_mode();
}

CursorMark::CursorMark(bool insert) {
    if (ega != graphics_console || !screen.graphics()) return;
    marked = screen.position();
    const int right = marked->column * platform::glyph_width - 1;
    const int bottom = marked->row * platform::glyph_height - 1;
    screen.set_drawing_colour(colour::bright_white);
    // Six pixel rows high when inserting, otherwise two.
    screen.fill({right - platform::glyph_width + 1, bottom - (insert ? 5 : 1), right, bottom});
}

void CursorMark::hide() {
    if (marked) screen.repaint_cell(marked->row, marked->column);
    marked.reset();
}

}  // namespace mirvo
