// Turns the bytes that a terminal sends into the keys of the PC's keyboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace mirvo::platform {

class KeyDecoder {
public:
    // Knows the keys of the terminal type from terminfo, and the common ANSI forms in any case.
    explicit KeyDecoder(const std::string& terminal_type);

    void feed(std::string_view bytes) { pending_ += bytes; }

    // The next key. The start of an escape sequence is kept back while `more_may_come`.
    std::optional<Key> next(bool more_may_come);
    bool holds_bytes() const { return !pending_.empty(); }

private:
    struct Sequence {
        std::string bytes;
        std::uint8_t scan_code;
    };

    void read_terminfo(const std::string& terminal_type);
    std::optional<Key> take_known_sequence();
    std::optional<Key> take_alt_key();
    bool may_become_known() const;
    std::optional<std::size_t> escape_length() const;

    std::vector<Sequence> sequences_;
    std::string pending_;
};

}  // namespace mirvo::platform
