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

// The PC gives Alt and a letter as the scan code of the letter's key, with Shift or without, and
// those codes run along each row of keys. So do those of Alt with a digit or a mark.
constexpr std::optional<Key> alt_key(char character) {
    struct KeyRow {
        std::uint8_t first_code;
        std::string_view plain;
        std::string_view shifted;
    };
    constexpr auto rows = std::to_array<KeyRow>({
        {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
        {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
        {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
        {0x78, "1234567890-=", "!@#$%^&*()_+"},
    });
    for (const KeyRow& row : rows) {
        for (const std::string_view keys : {row.plain, row.shifted}) {
            const std::size_t place = keys.find(character);
            if (place != std::string_view::npos)
                return Key{static_cast<std::uint8_t>(row.first_code + place), true};
        }
    }
    return std::nullopt;
}

}  // namespace mirvo::platform
