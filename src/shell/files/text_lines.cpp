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

}  // namespace

ScriptLine get_line(TextBuffer buffer, platform::InputFile& file) {
    std::size_t length = 0;
    int character = file.get();
    for (; character != '\n' && character != platform::end_of_file; character = file.get()) {
        if (length + 1 < buffer.size()) buffer[length] = static_cast<char>(character);
        if (given_up(++length, file)) break;
    }
    const bool fits = length < buffer.size();
    buffer[fits ? length : 0] = '\0';
    if (character == platform::end_of_file) return ScriptLine::end;
    return fits ? ScriptLine::whole : ScriptLine::too_long;
}

ScriptLine get_piece(TextBuffer buffer, platform::InputFile& file) {
    std::size_t length = 0;
    int character = file.get();
    for (; character != '\n' && character != platform::end_of_file; character = file.get()) {
        buffer[length++] = static_cast<char>(character);
        if (length + 1 == buffer.size()) break;
    }
    buffer[length] = '\0';
    if (character == platform::end_of_file) return ScriptLine::end;
    if (character == '\n') return ScriptLine::whole;
    // A line that just fills the buffer ends with it.
    character = file.get();
    if (character == '\n') return ScriptLine::whole;
    if (character == platform::end_of_file) return ScriptLine::end;
    file.put_back(character);
    return ScriptLine::piece;
}

Field read_field(TextBuffer buffer, platform::InputFile& file) {
    store(buffer, "");
    int character = file.get();
    if (character == platform::end_of_file) return Field::none;
    Field result = Field::whole;
    for (std::size_t length = 0; character != '\n' && character != platform::end_of_file;) {
        const bool fits = length + 1 < buffer.size();
        if (!fits) {
            result = Field::cut;
        } else if (character < ' ' && character != '\t' && result == Field::whole) {
            result = Field::damaged;
        }
        if (fits) {
            buffer[length] = static_cast<char>(character);
            buffer[length + 1] = '\0';
        }
        if (given_up(++length, file)) break;
        character = file.get();
    }
    return result;
}

}  // namespace mirvo
