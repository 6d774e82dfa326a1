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

// How a line is read: a script's line whole or in pieces, or a field.
enum class Reader { line, piece, field };

// Keeps as much of the line as `buffer` has room for. In pieces it stops at the first character
// that has none, which the next read begins with, so a line that just fills the buffer ends with
// it; otherwise it reads on to the line's end and drops what had no room. A script's line drops
// its NUL bytes, as a piped line does, since one would end it unseen where it stands; a field
// keeps them, and is no text.
Reading read_into(TextBuffer buffer, platform::InputFile& file, Reader reader) {
    Reading reading;
    buffer[0] = '\0';
    std::size_t bytes = 0;
    int& character = reading.stop;
    for (character = file.get(); character != '\n' && character != platform::end_of_file;
         character = file.get()) {
        const bool kept = character != '\0' || reader == Reader::field;
        const bool room = reading.length + 1 < buffer.size();
        if (kept && !room && reader == Reader::piece) break;
        if (kept && room) {
            buffer[reading.length] = static_cast<char>(character);
            buffer[reading.length + 1] = '\0';
            reading.text &= character >= ' ' || character == '\t';
        }
        if (kept) ++reading.length;
        reading.rest_unread = given_up(++bytes, file);
        if (reading.rest_unread) break;
    }
    return reading;
}

// A line of a device that was given up on is too long, however little of it was kept.
bool fits(const Reading& reading, TextBuffer buffer) {
    return reading.length < buffer.size() && !reading.rest_unread;
}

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
    const Reading reading = read_into(buffer, file, Reader::line);
    if (!fits(reading, buffer)) buffer[0] = '\0';
    return {line_kind(reading, buffer), reading.rest_unread};
}

Read<ScriptLine> get_piece(TextBuffer buffer, platform::InputFile& file) {
    const Reading reading = read_into(buffer, file, Reader::piece);
    return {piece_kind(reading, file), reading.rest_unread};
}

Read<Field> read_field(TextBuffer buffer, platform::InputFile& file) {
    const Reading reading = read_into(buffer, file, Reader::field);
    return {field_kind(reading, buffer), reading.rest_unread};
}

}  // namespace mirvo
