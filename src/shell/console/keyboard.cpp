// Sorts the keys into the queue and the two marks for the display.
#include "shell/console/keyboard.h"

#include <algorithm>
#include <array>
#include <utility>

#include "display/video.h"
#include "platform/keyboard.h"
#include "platform/waiting.h"

namespace mirvo {
namespace {

// Splits the keys as they arrive: those meant for the display set a mark, the rest wait in a queue
// for the line editor. The public functions call `kbd` first, so their answers include the keys
// that have just come in.
constexpr int queue_bytes = 100;

std::array<Key, queue_bytes> key_buf;
int key_count = 0;
int key_len = 0;  // in bytes, of which an extended key takes two
// Holds one key only: a second function key replaces one not yet taken.
std::uint8_t fkey_pending = 0;
bool esc_flag = false;

int bytes_of(Key key) { return key.extended ? 2 : 1; }

void accept(Key key) {
    const bool display_on = ega != text_console;
    if (display_on && key.extended && key.code >= scan::f1 && key.code <= scan::f8) {
        fkey_pending = key.code;
    } else if (display_on && key == Key{ascii::esc} && !plot_keys) {
        esc_flag = true;
    } else if (key_len + bytes_of(key) <= queue_bytes) {
        // What has no room is dropped silently. At 99 bytes an ordinary key still fits, but an
        // extended one does not.
        key_buf[key_count++] = key;
        key_len += bytes_of(key);
    }
}

// The queue must not be empty.
Key take_key() {
    const Key key = key_buf[0];
    std::shift_left(key_buf.begin(), key_buf.begin() + key_count, 1);
    --key_count;
    key_len -= bytes_of(key);
    return key;
}

}  // namespace

void kbd() {
    while (const auto key = platform::read_key()) accept(*key);
}

bool display_key_pending() {
    kbd();
    return ega != text_console && (fkey_pending != 0 || esc_flag);
}

bool take_esc() {
    kbd();
    if (esc_flag) fkey_pending = 0;
    return std::exchange(esc_flag, false);
}

std::uint8_t take_fkey() {
    kbd();
    return ega != text_console ? std::exchange(fkey_pending, 0) : 0;
}

std::optional<Key> await_key() {
    // Tested before the queue, so a display key goes ahead of anything typed earlier.
    while (!display_key_pending()) {
        if (key_count > 0) return take_key();
        platform::wait_for_key();
    }
    return std::nullopt;
}

}  // namespace mirvo
