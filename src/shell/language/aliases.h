// The expansion of aliases.
#pragma once

#include <optional>

#include "shell/files/stored_lists.h"

namespace mirvo {

// The first alias whose name begins the text, or null.
const ListEntry* find_alias(std::string_view text);

// The line that takes the place of `invocation`, with the commands behind it. None if it does not
// fit: cut short, it could hold other numbers.
std::optional<Line> expand_alias(const ListEntry& alias, std::string_view invocation);

}  // namespace mirvo
