// One place where an operator types and reads: a terminal, or a pipe or file standing in for one.
#pragma once

#include <termios.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"

namespace mirvo::platform {

class Terminal {
public:
    Terminal(int input, int output, const std::string& type);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    bool interactive() const { return interactive_; }
    int input() const { return input_; }
    int output() const { return output_; }

    // Raw mode, and back to the mode that the terminal was found in.
    void take_over();
    void hand_back();
    void discard_input() const;

    // Appends the keys that have been typed; false when the terminal has hung up.
    bool read_keys(std::vector<Key>& keys);

    // A line that is wider than the terminal counts as one: CR and `move_to` reach all its rows.
    void write(std::string_view text);
    void move_to(int column);
    void erase_rest();
    void show_insert_cursor(bool insert);
    // Something else has written here and ended its line.
    void start_new_line() { column_ = 0; }

    std::size_t unflushed() const { return buffer_.size(); }
    bool flush();

private:
    void put(char character);
    int width() const;

    int input_;
    int output_;
    bool interactive_;
    KeyDecoder decoder_;
    std::optional<termios> ordinary_mode_;  // while the terminal is raw
    std::string buffer_;
    int column_ = 0;
    bool just_printed_ = false;  // a terminal wraps only when the next character comes
    bool insert_cursor_ = false;
};

}  // namespace mirvo::platform
