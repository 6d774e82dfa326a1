// Calls the dispatcher in the state, and in the video mode, that each caller needs.
#include "shell/console/key_service.h"

#include "display/dispatcher.h"
#include "display/video.h"
#include "platform/console.h"
#include "platform/waiting.h"
#include "shell/console/keyboard.h"
#include "shell/console/print.h"

namespace mirvo {
namespace {

// With the graphics suspended, mode 16 is on only while a picture is shown.
class PictureVisit {
public:
    PictureVisit() {
        if (ega != graphics_console) platform::set_graphics_mode();
    }
    PictureVisit(const PictureVisit&) = delete;
    PictureVisit& operator=(const PictureVisit&) = delete;
    ~PictureVisit() {
        if (ega != graphics_console) platform::set_text_mode();
    }
};

}  // namespace

void serve_keys_at_prompt() {
    while (display_key_pending() || (ega == graphics_console && !plot_keys)) {
        await_display_key();
        const PictureVisit visit;
        fkey(Caller::editor);
    }
}

void serve_keys_in_move() {
    const bool pending = display_key_pending();
    if (ega == graphics_console) {
        if (pending || !plot_keys) fkey(pending ? Caller::move_key : Caller::move_refresh);
    } else if (ega == graphics_suspended && pending) {
        const PictureVisit visit;
        fkey(Caller::move_key);
        // After Esc or F7 the console is back, and no Esc would ever be marked.
        while (!plot_keys && !take_esc()) platform::idle_for_keys();
        plot_keys = true;
    }
}

bool serve_keys_in_count() {
    const bool pending = display_key_pending();
    if (ega == graphics_console) return fkey(pending ? Caller::count_key : Caller::count_refresh);
    if (ega != graphics_suspended || !pending) return false;
    const PictureVisit visit;
    return fkey(Caller::count_key);
}

void end_live_line() {
    if (ega != graphics_console) return;
    blank_line();
    dprint(To::console, "\r");
}

}  // namespace mirvo
