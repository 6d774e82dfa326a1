// Reading a text file line by line.
#pragma once

#include "platform/files.h"
#include "shell/text.h"

namespace mirvo {

enum class ScriptLine { end, whole, too_long };

// For scripts. A line longer than the buffer is read to its end but comes back empty: no piece of
// it may pass for a line of its own. A last line without a line end counts as the end of the file:
// it may have been cut short.
ScriptLine get_line(TextBuffer buffer, platform::InputFile& file);

enum class Field { none, whole, damaged };

// For files with one field to a line. A line that is too long is cut; it, and a line that is not
// text, is `damaged`.
Field read_field(TextBuffer buffer, platform::InputFile& file);

}  // namespace mirvo
