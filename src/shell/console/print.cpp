// Formats a text once and hands it to its destinations.
#include "shell/console/print.h"

#include "display/video.h"
#include "platform/console.h"
#include "shell/console/standard_streams.h"
#include "shell/files/output_files.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

// The text lasts until the next call. There is room for the widest column that can be set.
[[gnu::format(printf, 1, 0)]] std::string_view format_text(const char* format,
                                                           std::va_list values) {
    static std::array<char, 40'000> text;
    const int length = std::vsnprintf(text.data(), text.size(), format, values);
    // `vsnprintf` returns the length that the whole text would need, or a negative number on
    // failure. So 50000 is cut to the 39999 characters that are there, and -1 gives an empty text.
    return {text.data(), std::min<std::size_t>(std::max(length, 0), text.size() - 1)};
}

// Only the first bell sounds; later ones are drawn.
void draw(std::string_view text) {
    // For "a", bell, "b", bell, "c" this draws "a", sounds the bell, and draws the rest with the
    // second bell in it.
    if (const std::size_t bell = text.find('\a'); bell != std::string_view::npos) {
        platform::draw_console(text.substr(0, bell));
        platform::sound_bell();
        text.remove_prefix(bell + 1);
    }
    platform::draw_console(text);
}

}  // namespace

void vdprint(To dest, const char* format, std::va_list values) {
    if (dest == To::nowhere || passing_answers) return;
    // Formatted once for both uses below, since a `va_list` cannot be read a second time.
    const std::string_view text = format_text(format, values);
    // For destinations other than the console `tty_row.fp` decides: when it is null nothing is
    // shown, on the graphics console either, but the data is still written.
    if (platform::OutputFile* first = dest == To::console ? &standard_output : tty_row.fp) {
        if (ega == graphics_console && !init_load) {
            draw(text);
        } else {
            first->write(text);
        }
    }
    if (dest != To::console) write_data(text, dest == To::all);
}

void dprint(To dest, const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    vdprint(dest, format, values);
    va_end(values);
}

// Goes to standard output even while the graphics console is on, and never to the data file.
void stdout_print(const char* format, ...) {
    if (passing_answers) return;
    std::va_list values;
    va_start(values, format);
    standard_output.write(format_text(format, values));
    va_end(values);
}

void eprint(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    platform::write_error(format_text(format, values));
    va_end(values);
}

void trace(int level, const char* format, ...) {
    // With `debug` at 2, levels 1 and 2 are printed and 3 is not.
    if (debug < level) return;
    std::va_list values;
    va_start(values, format);
    platform::write_error(format_text(format, values));
    va_end(values);
}

void blank_line() { dprint(To::console, "%79s", ""); }

}  // namespace mirvo
