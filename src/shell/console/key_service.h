// How the line editor, the move loop and the count loop hand the function keys to the display.
#pragma once

namespace mirvo {

// Returns when no such key is pending and the console shows again.
void serve_keys_at_prompt();

void serve_keys_in_move();

// True when a live plot has kept the screen until the preset counter was done.
bool serve_keys_in_count();

// Wipes the line that a move or a count has kept up to date on the graphics console.
void end_live_line();

}  // namespace mirvo
