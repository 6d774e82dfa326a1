// The keyboard reader: a small queue for what is typed ahead, with the display's keys kept apart.
#pragma once

#include <optional>

#include "platform/keys.h"

namespace mirvo {

using platform::Key;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

// Drains the console into the queue. Each of the others does so first.
void kbd();

// F1 to F8 while the graphics are in use, and Esc while a picture is shown.
bool display_key_pending();
// Taking the Esc drops a function key that is pending too.
bool take_esc();
// The scan code, or 0.
std::uint8_t take_fkey();

// Waits for a key of the queue; gives none as soon as a key for the display is pending.
std::optional<Key> await_key();

}  // namespace mirvo
