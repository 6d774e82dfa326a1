// The keyboard: the keys of the terminal and of the window in one queue, or the lines of a pipe.
//
// Keys that have arrived are not all handed over at once. A program that waits for input gets them
// one by one, as if they were being typed, so a pasted line never overruns it. A program that is
// busy gets all that was typed, but nothing from a pipe.
#pragma once

#include <optional>

#include "platform/keys.h"

namespace mirvo::platform {

// The next key that has been handed over. Never waits.
std::optional<Key> read_key();

// For the rest of this layer, and for windows.
void reset_keyboard();
void press_key(Key key);
void collect_typed_keys();
bool keys_waiting();
void hand_over_typed_keys();
bool hand_over_one_key();

// Reads what the pipe holds; false at its end.
bool read_pipe();
// Keys come from a pipe rather than from a terminal.
bool keys_are_piped();
bool inside_piped_line();
// From a pipe an answer is a whole line, so what the answer had no room for goes with it. True
// when that was more than the line end.
bool drop_rest_of_piped_line();
// Whether the piped line that is being handed over holds more than its line end.
bool piped_line_goes_on();
// The number of the piped line that is being handed over, from 1.
int piped_line_number();

}  // namespace mirvo::platform
