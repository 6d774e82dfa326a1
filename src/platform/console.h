// The console's output: on the terminal in text mode, on the screen in graphics mode.
#pragma once

#include <string_view>

#include "platform/settings.h"

namespace mirvo::platform {

class Terminal;
class Window;

void open_console(const Settings& settings, Window& window);
void close_console();

// Text is collected and goes out before the program waits, and at `flush_console`.
void write_console(std::string_view text);
// The same, but in graphics mode a bell is a character like any other.
void draw_console(std::string_view text);
void sound_bell();
void flush_console();

// The error stream. The operator sees it in the window and on a remote terminal too.
void write_error(std::string_view text);

// The cursor, by its column from 0 in the current line, however many rows that line takes.
void move_cursor(int column);
void erase_behind_cursor();
void show_insert_cursor(bool insert);

// Video mode 16 with both pages cleared, and the text mode of the start.
void set_graphics_mode();
void set_text_mode();

// Moves the console to another terminal, and back.
enum class Diversion { done, no_input, no_output };
Diversion divert_console(std::string_view device, std::string_view terminal_type);
void restore_console();
bool console_is_remote();

// The value of TERM.
const char* terminal_type();

// Puts the terminal into its ordinary mode, and takes it again.
void release_terminal();
void reclaim_terminal();

// For the rest of this layer: where the console is now.
Terminal& terminal();
Window& window();

}  // namespace mirvo::platform
