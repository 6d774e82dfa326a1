// The keys of the PC's keyboard.
#pragma once

#include <cstdint>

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

}  // namespace mirvo::platform
