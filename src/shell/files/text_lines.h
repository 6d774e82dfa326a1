// Reading a text file line by line. A device that is not a file may have a line without end: it is
// given up on in a line longer than any text file's, which then is too long, and it is closed, so
// that the rest of it is not read.
#pragma once

#include "platform/files.h"
#include "shell/text.h"

namespace mirvo {

// What a read found, and whether it gave up on a device in that line, which is then too long: the
// rest of the device is not read.
template <class Kind>
struct Read {
    Kind kind;
    bool rest_unread;
};

// `piece`: the line goes on in the next read.
enum class ScriptLine { end, whole, too_long, piece };

// For scripts. A line longer than the buffer is read to its end but comes back empty: no piece of
// it may pass for a line of its own. A last line without a line end counts as the end of the file:
// it may have been cut short.
Read<ScriptLine> get_line(TextBuffer buffer, platform::InputFile& file);

// For text that may go on over several lines, as a comment does: a line longer than the buffer
// comes in pieces that fill it, and only the last is `whole`.
Read<ScriptLine> get_piece(TextBuffer buffer, platform::InputFile& file);

enum class Field { none, whole, damaged, too_long };

// For files with one field to a line. A line that is too long keeps what fits; one that is not text
// is `damaged`.
Read<Field> read_field(TextBuffer buffer, platform::InputFile& file);

}  // namespace mirvo
