// The ways to read lines.
#include "shell/files/text_lines.h"

namespace mirvo {
namespace {

// No text file has such a line, but a device can have one without end. A file ends, and is read to
// the end of its line however long it is; a device is given up on here, and reads as ended.
constexpr std::size_t hopeless = 65536;

bool given_up(std::size_t length, platform::InputFile& file) {
    if (length < hopeless || file.is_plain()) return false;
    file.close();
    return true;
}

// What reading one line found.
struct Reading {
    std::size_t length = 0;            // of the line as far as it was read, with what had no room
    int stop = platform::end_of_file;  // the line end, the file's end, or the first character left
    bool text = true;                  // what was kept has no control character but tabs
    bool rest_unread = false;          // the device was given up on in this line
};

// Keeps as much of the line as `buffer` has room for. In pieces it stops at the first character
// that has none, which the next read begins with, so a line that just fills the buffer ends with
// it; otherwise it reads on to the line's end and drops what had no room.
Reading read_into(TextBuffer buffer, platform::InputFile& file, bool in_pieces) {
    Reading reading;
    buffer[0] = '\0';
    int& character = reading.stop;
    for (character = file.get(); character != '\n' && character != platform::end_of_file;
         character = file.get()) {
        const bool room = reading.length + 1 < buffer.size();
        if (!room && in_pieces) break;
        if (room) {
            buffer[reading.length] = static_cast<char>(character);
            buffer[reading.length + 1] = '\0';
            reading.text &= character >= ' ' || character == '\t';
        }
        reading.rest_unread = given_up(++reading.length, file);
        if (reading.rest_unread) break;
    }
    return reading;
}

bool fits(const Reading& reading, TextBuffer buffer) { return reading.length < buffer.size(); }

ScriptLine line_kind(const Reading& reading, TextBuffer buffer) {
    if (reading.stop == platform::end_of_file) return ScriptLine::end;
    return fits(reading, buffer) ? ScriptLine::whole : ScriptLine::too_long;
}

ScriptLine piece_kind(const Reading& reading, platform::InputFile& file) {
    if (reading.stop == platform::end_of_file) return ScriptLine::end;
    if (reading.stop == '\n') return ScriptLine::whole;
    file.put_back(reading.stop);
    return ScriptLine::piece;
}

Field field_kind(const Reading& reading, TextBuffer buffer) {
    if (reading.length == 0 && reading.stop == platform::end_of_file) return Field::none;
    if (!fits(reading, buffer)) return Field::too_long;
    return reading.text ? Field::whole : Field::damaged;
}

}  // namespace

Read<ScriptLine> get_line(TextBuffer buffer, platform::InputFile& file) {
    const Reading reading = read_into(buffer, file, false);
    if (!fits(reading, buffer)) buffer[0] = '\0';
    return {line_kind(reading, buffer), reading.rest_unread};
}

Read<ScriptLine> get_piece(TextBuffer buffer, platform::InputFile& file) {
    const Reading reading = read_into(buffer, file, true);
    return {piece_kind(reading, file), reading.rest_unread};
}

Read<Field> read_field(TextBuffer buffer, platform::InputFile& file) {
    const Reading reading = read_into(buffer, file, false);
    return {field_kind(reading, buffer), reading.rest_unread};
}

}  // namespace mirvo
