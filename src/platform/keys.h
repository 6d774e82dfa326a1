// The keys of the PC's keyboard.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirvo::platform {

// A character, or the scan code of a key that has none.
struct Key {
    std::uint8_t code = 0;
    bool extended = false;

    friend bool operator==(Key, Key) = default;
};

constexpr Key character_key(char character) { return {static_cast<std::uint8_t>(character)}; }

namespace ascii {
enum : std::uint8_t { ctrl_c = 3, ctrl_d = 4, backspace = 8, enter = 13, esc = 27, quit = 28 };
}

namespace scan {
enum : std::uint8_t {
    f1 = 0x3B,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    home = 0x47,
    up = 0x48,
    left = 0x4B,
    right = 0x4D,
    end = 0x4F,
    down = 0x50,
    ins = 0x52,
    del = 0x53,
};
}

// The PC gives Alt and a letter as the scan code of the letter's key, and those codes run along
// each row of keys, and so do those of Alt with a digit or a mark.
constexpr std::optional<Key> alt_key(char letter) {
    struct LetterRow {
        std::uint8_t first_code;
        std::string_view letters;
    };
    constexpr auto rows = std::to_array<LetterRow>({
        {0x10, "qwertyuiop[]"},
        {0x1E, "asdfghjkl;'`"},
        {0x2B, "\\zxcvbnm,./"},
        {0x78, "1234567890-="},
    });
    const char lower =
        letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    for (const LetterRow& row : rows) {
        const std::size_t place = row.letters.find(lower);
        if (place != std::string_view::npos)
            return Key{static_cast<std::uint8_t>(row.first_code + place), true};
    }
    return std::nullopt;
}

}  // namespace mirvo::platform
