// The dispatcher, which shows on page 1 what the function keys ask for.
// Who calls: with a key that is pending, or only to keep the picture up to date.
#pragma once

namespace mirvo {

enum class Caller { count_key, count_refresh, editor, move_key, move_refresh };

// During a count a plot stays live in here until a key comes or the preset counter is done. The
// result is true in that last case.
bool fkey(Caller caller);

// Waits for a function key or the Esc that leaves a picture.
void await_display_key();

// For the abort routine: brings the console back, whatever is being shown.
void leave_picture();

}  // namespace mirvo
