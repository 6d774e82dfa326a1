// Sends the console's text to wherever the operator is looking.
#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/drives.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/terminal.h"
#include "platform/window.h"

namespace mirvo::platform {
namespace {

// Routes the operator's text to the terminal, the graphics screen or both, by video mode, active
// page and whether the console is diverted. One Console object holds the local terminal and,
// during a diversion, a remote one, and output goes to whichever is current. Text gathers in that
// terminal until a flush. The console has to be opened first, as reaching for it earlier throws a
// Fault.
constexpr std::size_t flush_size = 8192;

struct Console {
    Console(const Settings& settings, Window& attached)
        : local(settings.input, settings.output, terminal_type()),
          error(settings.error),
          window(attached) {}

    Terminal& current() { return remote ? *remote : local; }

    Terminal local;
    // Both descriptors stand ahead of `remote` because members are destroyed in reverse order: the
    // remote terminal goes while its descriptors are still open.
    Descriptor remote_input;
    Descriptor remote_output;
    std::optional<Terminal> remote;
    int error;
    Window& window;
    bool write_failing = false;
    bool no_window_told = false;
};

std::optional<Console> opened;

Console& console() {
    if (!opened) throw Fault("the console is not open");
    return *opened;
}

bool window_shows() { return screen.graphics() && window().is_open(); }

// In graphics mode the terminal gets the console page's text only if the operator has no window.
bool terminal_follows() {
    if (!screen.graphics()) return true;
    return screen.active_page() == 0 && (!window().is_open() || console_is_remote());
}

}  // namespace

void open_console(const Settings& settings, Window& window) {
    screen.reset(false);
    opened.emplace(settings, window);
}

void close_console() {
    // The flush has to come first, as it needs the open console.
    flush_console();
    opened.reset();
}

Terminal& terminal() { return console().current(); }

Window& window() { return console().window; }

void draw_console(std::string_view text) {
    if (screen.graphics()) screen.write(text);
    if (!terminal_follows()) return;
    terminal().write(text);
    // Long output leaves in pieces once 8192 bytes or more are waiting, instead of piling up until
    // the next flush.
    if (terminal().unflushed() >= flush_size) flush_console();
}

void write_console(std::string_view text) {
    // The graphics screen would take a bell as a character, so the text is cut there: "ab\acd"
    // draws "ab", rings, then draws "cd". The bell goes straight to the terminal, even while that
    // gets no text.
    while (screen.graphics()) {
        const std::size_t bell = text.find('\a');
        if (bell == std::string_view::npos) break;
        draw_console(text.substr(0, bell));
        sound_bell();
        text.remove_prefix(bell + 1);
    }
    draw_console(text);
}

void sound_bell() { terminal().write("\a"); }

void flush_console() {
    if (terminal().unflushed() == 0) return;
    const bool failed = !terminal().flush();
    // Only the first failure in a row is reported; a flush that succeeds clears the flag, so a
    // later failure is reported again.
    if (failed && !console().write_failing) {
        write_all(console().error,
                  std::string("\nCannot write to the console: ") + last_error() + '\n');
    }
    console().write_failing = failed;
}

void write_error(std::string_view text) {
    if (window_shows() || console_is_remote()) write_console(text);
    // Flushing before the direct write keeps earlier console text ahead of the error.
    flush_console();
    write_all(console().error, text);
    if (text.ends_with('\n') && ::isatty(console().error) != 0) console().local.start_new_line();
}

void move_cursor(int column) {
    if (screen.graphics()) screen.move_in_line(column);
    if (terminal_follows()) terminal().move_to(column);
}

void erase_behind_cursor() {
    if (terminal_follows()) terminal().erase_rest();
}

void show_insert_cursor(bool insert) { terminal().show_insert_cursor(insert); }

void set_graphics_mode() {
    if (!window().open() && !console().no_window_told) {
        console().no_window_told = true;
        write_error("No window can be opened: the console stays here, and Esc leaves a plot.\n");
    }
    screen.reset(true);
}

void set_text_mode() {
    if (screen.graphics()) screen.reset(false);
}

Diversion divert_console(std::string_view device, std::string_view terminal_type) {
    // Without O_NONBLOCK, opening a pipe or a line with no carrier would wait for ever.
    const std::string path = host_path(device);
    Descriptor input(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (!input || ::isatty(input.get()) == 0) return Diversion::no_input;
    Descriptor output(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (!output) return Diversion::no_output;
    // Non-blocking mode was wanted only for the opening; later reads and writes are to wait as
    // usual.
    for (const int fd : {input.get(), output.get()}) ::fcntl(fd, F_SETFL, 0);

    Console& state = console();
    // The console is untouched up to here, so either failure above leaves it where it was.
    state.local.hand_back();
    state.remote.emplace(input.get(), output.get(), std::string(terminal_type));
    state.remote->discard_input();
    // The terminal holds plain descriptor numbers, which the move does not change. Move assignment
    // swaps, so the pair of an earlier diversion ends up in the locals and is closed on return.
    state.remote_input = std::move(input);
    state.remote_output = std::move(output);
    return Diversion::done;
}

void restore_console() {
    Console& state = console();
    if (!state.remote) return;
    // The terminal goes before the descriptors it uses. Assigning an empty Descriptor then swaps
    // the open one into a temporary, which closes it.
    state.remote.reset();
    state.remote_input = {};
    state.remote_output = {};
    // What was typed at the deserted terminal was not meant for this prompt.
    state.local.discard_input();
    state.local.take_over();
}

bool console_is_remote() { return console().remote.has_value(); }

const char* terminal_type() {
    const char* type = std::getenv("TERM");
    return type != nullptr ? type : "";
}

void release_terminal() {
    // Without an open console this does nothing, whereas reclaim_terminal throws.
    if (opened) opened->current().hand_back();
}

void reclaim_terminal() { terminal().take_over(); }

}  // namespace mirvo::platform
