// Edits one line at the keyboard, on the text console or on the graphics console.
#include "shell/console/line_editor.h"

#include <utility>

#include "display/video.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "shell/console/escapes.h"
#include "shell/console/key_service.h"
#include "shell/console/keyboard.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"

namespace mirvo {
namespace {

constexpr int prompt_width = 2;
constexpr int wiped_width = 76;  // what a recalled or emptied line is padded to, at the least

constexpr int history_size = 10;
std::array<Line, history_size> hist_buf;
int hist_count = 0;  // the slot to be written next
int hist_pos = 0;    // 0 to `history_size`

void cur_shape(bool insert) { platform::show_insert_cursor(insert); }
void cur_set(int position) { platform::move_cursor(prompt_width + position); }

// Every byte takes exactly one column, or the cursor would lose its place.
char shown(char character) { return character >= ' ' && character <= '~' ? character : '?'; }

void tty_putc(char character) { dprint(To::console, "%c", shown(character)); }

class Editor {
public:
    Editor(TextBuffer buffer, EditMode mode)
        : text_(buffer), new_line_(mode == EditMode::new_line) {
        if (new_line_) store(text_, "");
        cursor_ = widest_ = length();
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;
    ~Editor() { cur_shape(false); }

    void run() {
        if (new_line_) dprint(To::console, "\r: ");
        platform::erase_behind_cursor();
        if (ega == graphics_console && !plot_keys) show_pictures();
        // At a terminal only Enter ends the line: what has no room is refused as it is typed, so
        // none of it becomes the next line. From a pipe the line ends where its room does, and the
        // rest of it is dropped; every question takes a line, even one whose text is full from
        // the start.
        const bool piped = platform::keys_are_piped();
        for (;;) {
            const Key key = next_key();
            if (key == Key{ascii::enter}) {
                if (new_line_) remember();
                break;
            }
            if (piped && !has_room()) break;
            if (new_line_ && take_shortcut(key)) return;
            key.extended ? press_extended(key.code) : press_ordinary(key.code);
            widest_ = std::max(widest_, length());
            if (piped && !has_room()) break;
        }
        if (cursor_ < length()) cur_set(length());
        dprint(To::console, "\n");
    }

private:
    enum class Recall { none, up, down };

    int length() const { return static_cast<int>(std::string_view(text_.data()).size()); }
    bool has_room() const { return length() + 1 < static_cast<int>(text_.size()); }

    Key next_key() const {
        for (;;) {
            if (const CursorMark mark(insert_); const auto key = await_key()) return *key;
            show_pictures();
        }
    }

    void show_pictures() const {
        serve_keys_at_prompt();
        // F7 may have changed the console, and the new one has not seen this line.
        redraw(0);
    }

    bool take_shortcut(Key key) {
        if (key == Key{scan::f9, true}) {
            store(text_, Line::format("! %s", game.c_str()));
            return true;
        }
        if (key != Key{scan::f10, true}) return false;
        replace("end");
        dprint(To::console, "\n");
        return true;
    }

    void press_ordinary(std::uint8_t code) {
        if (code == ascii::esc) {
            replace("");
            cur_set(cursor_);
        } else if (code == ascii::backspace) {
            if (cursor_ > 0) erase_at(--cursor_);
        } else {
            type(static_cast<char>(code));
        }
    }

    void press_extended(std::uint8_t code) {
        switch (code) {
            case scan::home: cursor_ = 0; break;
            case scan::end: cursor_ = length(); break;
            case scan::left: cursor_ = std::max(cursor_ - 1, 0); break;
            case scan::right: cursor_ = std::min(cursor_ + 1, length()); break;
            case scan::ins: set_insert(!insert_); return;
            case scan::del:
                if (cursor_ < length()) erase_at(cursor_);
                return;
            case scan::up:
            case scan::down:
                if (!new_line_) return;
                replace(code == scan::up ? recall_up() : recall_down());
                break;
            default: return;
        }
        cur_set(cursor_);
    }

    void type(char character) {
        const bool grows = insert_ || cursor_ == length();
        if (grows && !has_room()) return dprint(To::console, "\a");
        if (grows) {
            std::shift_right(text_.begin() + cursor_, text_.begin() + length() + 2, 1);
        }
        text_[cursor_++] = character;
        insert_ ? redraw(0) : tty_putc(character);
    }

    void erase_at(int position) {
        std::shift_left(text_.begin() + position, text_.begin() + length() + 1, 1);
        redraw(length() + 1);
    }

    // Leaves the cursor behind the padding.
    void replace(std::string_view line) {
        store(text_, line);
        cursor_ = length();
        set_insert(false);
        print_line(std::max(wiped_width, widest_));
    }

    void set_insert(bool insert) {
        insert_ = insert;
        cur_shape(insert);
    }

    void print_line(int width) const {
        Line line = text_.data();
        std::ranges::transform(text_.first(length()), line.buffer().begin(), shown);
        dprint(To::console, "\r%c %-*s", new_line_ ? ':' : '>', width, line.c_str());
    }

    void redraw(int width) const {
        print_line(width);
        cur_set(cursor_);
    }

    void remember() const {
        hist_buf[hist_count] = text_.data();
        hist_pos = hist_count = (hist_count + 1) % history_size;
    }

    const Line& recall_up() {
        if (std::exchange(recall_, Recall::up) == Recall::down) --hist_pos;
        if (hist_pos == 0) hist_pos = history_size;
        --hist_pos;
        while (hist_pos > 0 && hist_buf[hist_pos].empty()) --hist_pos;
        return hist_buf[hist_pos];
    }

    const Line& recall_down() {
        if (std::exchange(recall_, Recall::down) == Recall::up) ++hist_pos;
        while (hist_pos < history_size && hist_buf[hist_pos].empty()) ++hist_pos;
        if (hist_pos == history_size) hist_pos = 0;
        return hist_buf[hist_pos++];
    }

    TextBuffer text_;
    bool new_line_;
    int cursor_ = 0;
    int widest_ = 0;  // how far the line has reached on the screen
    bool insert_ = false;
    Recall recall_ = Recall::none;
};

}  // namespace

bool edit_line(TextBuffer buffer, EditMode mode) {
    note_question();
    if (passing_answers && !platform::keys_are_piped()) return true;
    set_console_mode();
    Editor(buffer, mode).run();
    // From a pipe nobody sees where a line was cut. An answer keeps what fits, but a command cut
    // short may be quite another command, and the rest of it is none at all.
    if (!platform::drop_rest_of_piped_line() || mode == EditMode::edit) return true;
    leave_out_piped_line(buffer);
    return false;
}

bool ask_yes() {
    dprint(To::console, "\n");
    Text<2> answer;
    edit_line(answer.buffer(), EditMode::edit);
    return to_lower(answer.front()) == 'y';
}

}  // namespace mirvo
