// The names that files are kept under.
#pragma once

#include "shell/text.h"

namespace mirvo {

// With the capacity, the length of the name and the name.
inline constexpr const char* name_refused = "\aName of more than %zu characters refused: %.*s\n";

// A name is kept whole or not at all: cut short, it would name another file. When `name` is
// longer than `capacity` characters this says so, fails a running list, and returns false.
bool name_fits(std::string_view name, std::size_t capacity);

template <std::size_t Capacity>
bool name_fits(std::string_view name, const Text<Capacity>& /*place*/) {
    return name_fits(name, Capacity);
}

}  // namespace mirvo
