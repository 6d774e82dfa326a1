// The grammar of scan lists, such as "5 10 4 9-2 (5 15)*2".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mirvo {

struct EntryList {
    static constexpr int capacity = 100;

    std::array<std::int16_t, capacity> entries{};
    int count = 0;
};

// Parses up to the end of `text` or a ")". On a syntax error it prints why and returns false, and
// the list keeps what came before the error.
bool sc(EntryList& list, std::string_view& text);

}  // namespace mirvo
