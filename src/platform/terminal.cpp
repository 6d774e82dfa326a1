// Raw keys in, text and cursor movements out.
#include "platform/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/descriptor.h"

namespace mirvo::platform {
namespace {

// Used when the terminal does not tell its width or gives it as 0.
constexpr int usual_width = 80;
constexpr int tab_width = 8;
constexpr int lone_escape_ms = 30;  // an Esc that nothing follows for so long is the key itself

// A timeout of 0 only looks. A hang-up counts as readable too, so that the following `read` can
// report it.
bool readable(int fd, int timeout_ms) {
    pollfd request{.fd = fd, .events = POLLIN, .revents = 0};
    return ::poll(&request, 1, timeout_ms) > 0;
}

// Counts a UTF-8 character once, by its first byte: of 0xC3 0xA9 only 0xC3 takes a column.
bool takes_a_column(char character) {
    const auto byte = static_cast<unsigned char>(character);
    const bool continues_utf8 = (byte & 0xC0) == 0x80;
    return byte >= ' ' && !continues_utf8;
}

}  // namespace

Terminal::Terminal(int input, int output, const std::string& type)
    : input_(input),
      output_(output),
      interactive_(::isatty(input) != 0),
      decoder_(interactive_ ? type : "") {
    take_over();
}

Terminal::~Terminal() { hand_back(); }

void Terminal::take_over() {
    termios mode{};
    // A second call must stop here, or it would save the raw mode as the ordinary one.
    if (!interactive_ || ordinary_mode_ || ::tcgetattr(input_, &mode) != 0) return;
    ordinary_mode_ = mode;
    // Ctrl-S and Ctrl-Z are off: either would freeze the program while its motors run on.
    mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
    // With these a '\n' also returns to the first column, which `move_to` allows for.
    mode.c_oflag |= OPOST | ONLCR;
    mode.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    // NOFLSH keeps the keys already typed when a signal key is pressed.
    mode.c_lflag |= ISIG | NOFLSH;
    // The signal keys of a terminal that is not our own would hit someone else's program.
    if (::tcgetpgrp(input_) != ::getpgrp()) mode.c_lflag &= ~ISIG;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    ::tcsetattr(input_, TCSANOW, &mode);
    column_ = 0;
}

// The cursor's shape is only buffered, so the flush must follow it. Calling this twice does no
// harm.
void Terminal::hand_back() {
    show_insert_cursor(false);
    flush();
    if (ordinary_mode_) ::tcsetattr(input_, TCSANOW, &*ordinary_mode_);
    ordinary_mode_.reset();
}

void Terminal::discard_input() const {
    if (interactive_) ::tcflush(input_, TCIFLUSH);
}

// Waits only while the decoder holds an unfinished sequence. After a lone Esc it waits 30 ms; if
// nothing follows, the last loop takes what is held as it stands.
bool Terminal::read_keys(std::vector<Key>& keys) {
    while (readable(input_, decoder_.holds_bytes() ? lone_escape_ms : 0)) {
        std::array<char, 1024> bytes{};
        const ssize_t count = ::read(input_, bytes.data(), bytes.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) break;
        if (count <= 0) return false;
        decoder_.feed({bytes.data(), static_cast<std::size_t>(count)});
        while (const auto key = decoder_.next(true)) keys.push_back(*key);
        if (!decoder_.holds_bytes()) break;
    }
    while (const auto key = decoder_.next(false)) keys.push_back(*key);
    return true;
}

void Terminal::write(std::string_view text) {
    if (!interactive_) {
        buffer_ += text;
        return;
    }
    for (const char character : text) {
        if (character == '\r') {
            move_to(0);
        } else if (character == '\b') {
            move_to(std::max(column_ - 1, 0));
        } else if (character == '\t') {
            // Blanks up to the next multiple of 8: six from column 10.
            for (int blanks = tab_width - column_ % tab_width; blanks > 0; --blanks) put(' ');
        } else {
            put(character);
        }
    }
}

void Terminal::put(char character) {
    buffer_ += character;
    if (character == '\n') column_ = 0;
    if (!takes_a_column(character)) return;
    ++column_;
    just_printed_ = true;
}

// Columns count on through the wrapped rows. With a width of 80, column 170 is in the third row,
// so moving from there to 5 goes up 2 and right 5.
void Terminal::move_to(int column) {
    if (!interactive_) return;
    const int columns = width();
    // After exactly 80 characters the cursor still waits at the end of the first row, although 80
    // / 80 gives 1; hence the row taken off below.
    const bool at_margin = just_printed_ && column_ > 0 && column_ % columns == 0;
    if (column == column_ && column != 0 && !at_margin) return;
    const int rows_down = column / columns - (column_ / columns - (at_margin ? 1 : 0));
    buffer_ += '\r';
    if (rows_down < 0) buffer_ += "\033[" + std::to_string(-rows_down) + 'A';
    // Unlike a cursor movement, '\n' scrolls when the cursor is on the bottom row.
    if (rows_down > 0) buffer_.append(rows_down, '\n');
    // Skipped for 0, which terminals take as 1.
    if (column % columns > 0) buffer_ += "\033[" + std::to_string(column % columns) + 'C';
    column_ = column;
    just_printed_ = false;
}

void Terminal::erase_rest() {
    // Clears to the end of the screen, and so the line's further rows too.
    if (interactive_) buffer_ += "\033[J";
}

void Terminal::show_insert_cursor(bool insert) {
    if (!interactive_ || insert == insert_cursor_) return;
    insert_cursor_ = insert;
    buffer_ += insert ? "\033[5 q" : "\033[0 q";  // a bar, or the terminal's own cursor
}

bool Terminal::flush() {
    const bool complete = write_all(output_, buffer_) == buffer_.size();
    // Emptied even after a failed write, so the lost text is not sent again.
    buffer_.clear();
    return complete;
}

// Asked anew each time, so a resized terminal is noticed.
int Terminal::width() const {
    winsize size{};
    return ::ioctl(input_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : usual_width;
}

}  // namespace mirvo::platform
