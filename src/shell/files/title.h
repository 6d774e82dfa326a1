// The title and the heading of the data files.
#pragma once

#include <cstdint>

#include "shell/text.h"

namespace mirvo {

inline LongText exp;
inline LongText head;

// Whether they are offered for editing when a list or a command file starts.
inline std::int16_t enq = 1;
// Cleared while `pkup` runs.
inline bool title_ok = true;

// Offers the heading, and the first time also the title.
void title_prompt();
void title_cmd();

}  // namespace mirvo
