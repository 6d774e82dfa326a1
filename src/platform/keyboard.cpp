// The queue of keys between the devices and the program.
#include "platform/keyboard.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <string>
#include <utility>

#include "platform/console.h"
#include "platform/signals.h"
#include "platform/terminal.h"

namespace mirvo::platform {
namespace {

// Input without line ends is handed over in pieces of this size rather than heaped up.
constexpr std::size_t longest_piped_line = 65536;

struct Keyboard {
    std::deque<Key> typed;
    std::deque<Key> handed_over;
    std::string piped;           // read, but not yet a whole line or not yet due
    std::deque<Key> piped_line;  // the rest of the line that is being handed over
    int piped_lines = 0;         // begun so far
    bool line_goes_on = false;   // that line is a piece, and the next goes with it
    bool skipping = false;       // the rest of a dropped line is still to come
};

Keyboard keyboard;

// The pieces of a dropped line are passed over, up to the next line that has come whole.
void start_piped_line() {
    for (;;) {
        std::size_t length = keyboard.piped.find('\n');
        if (length == std::string::npos && keyboard.piped.size() < longest_piped_line) return;
        length = length == std::string::npos ? longest_piped_line : length + 1;
        const std::string_view piece = std::string_view(keyboard.piped).substr(0, length);
        const bool ends_line = piece.ends_with('\n');
        const bool skipped = std::exchange(keyboard.skipping, keyboard.skipping && !ends_line);
        if (!skipped) {
            for (const char byte : piece) {
                if (byte == '\r' || byte == '\0') continue;
                keyboard.piped_line.push_back(byte == '\n' ? Key{ascii::enter}
                                                           : character_key(byte));
            }
            keyboard.line_goes_on = !ends_line;
            ++keyboard.piped_lines;
        }
        keyboard.piped.erase(0, length);
        if (!skipped) return;
    }
}

bool hand_over_from(std::deque<Key>& source) {
    if (source.empty()) return false;
    keyboard.handed_over.push_back(source.front());
    source.pop_front();
    return true;
}

}  // namespace

std::optional<Key> read_key() {
    if (keyboard.handed_over.empty()) return std::nullopt;
    const Key key = keyboard.handed_over.front();
    keyboard.handed_over.pop_front();
    return key;
}

void reset_keyboard() { keyboard = {}; }

void press_key(Key key) {
    if (key == Key{ascii::ctrl_c}) return post_signal(Signal::interrupt);
    if (key == Key{ascii::quit}) return post_signal(Signal::quit);
    keyboard.typed.push_back(key);
}

void collect_typed_keys() {
    if (!terminal().interactive()) return;
    std::vector<Key> keys;
    const bool connected = terminal().read_keys(keys);
    for (const Key key : keys) press_key(key);
    if (!connected) post_signal(console_is_remote() ? Signal::remote_lost : Signal::hang_up);
}

bool keys_waiting() { return !keyboard.typed.empty(); }

void hand_over_typed_keys() {
    while (hand_over_from(keyboard.typed)) {}
}

bool hand_over_one_key() {
    if (!keyboard.handed_over.empty() || hand_over_from(keyboard.typed)) return true;
    if (terminal().interactive()) return false;
    if (keyboard.piped_line.empty()) start_piped_line();
    return hand_over_from(keyboard.piped_line);
}

bool read_pipe() {
    std::array<char, 4096> bytes{};
    const ssize_t count = ::read(terminal().input(), bytes.data(), bytes.size());
    if (count <= 0) return count < 0 && (errno == EINTR || errno == EAGAIN);
    keyboard.piped.append(bytes.data(), count);
    return true;
}

bool keys_are_piped() { return !terminal().interactive(); }

bool inside_piped_line() { return !terminal().interactive() && !keyboard.piped_line.empty(); }

bool piped_line_goes_on() {
    return keyboard.line_goes_on || std::ranges::any_of(keyboard.piped_line, [](Key key) {
               return key != Key{ascii::enter};
           });
}

bool drop_rest_of_piped_line() {
    const bool cut = piped_line_goes_on();
    keyboard.piped_line.clear();
    keyboard.skipping = std::exchange(keyboard.line_goes_on, false);
    return cut;
}

int piped_line_number() { return keyboard.piped_lines; }

}  // namespace mirvo::platform
