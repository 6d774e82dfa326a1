// The two ways to read lines.
#include "shell/files/text_lines.h"

namespace mirvo {
namespace {

// No text file has such a line, but a device can have one without end.
constexpr std::size_t hopeless = 65536;

}  // namespace

ScriptLine get_line(TextBuffer buffer, platform::InputFile& file) {
    std::size_t length = 0;
    int character = file.get();
    for (; character != '\n' && character != platform::end_of_file; character = file.get()) {
        if (length + 1 < buffer.size()) buffer[length] = static_cast<char>(character);
        // That is no script: it ends here, and none of its endless line is run.
        if (++length == hopeless) file.close();
    }
    const bool fits = length < buffer.size();
    buffer[fits ? length : 0] = '\0';
    if (character == platform::end_of_file) return ScriptLine::end;
    return fits ? ScriptLine::whole : ScriptLine::too_long;
}

Field read_field(TextBuffer buffer, platform::InputFile& file) {
    store(buffer, "");
    int character = file.get();
    if (character == platform::end_of_file) return Field::none;
    Field result = Field::whole;
    for (std::size_t length = 0;
         character != '\n' && character != platform::end_of_file && length < hopeless; ++length) {
        const bool fits = length + 1 < buffer.size();
        if (!fits || (character < ' ' && character != '\t')) result = Field::damaged;
        if (fits) {
            buffer[length] = static_cast<char>(character);
            buffer[length + 1] = '\0';
        }
        character = file.get();
    }
    return result;
}

}  // namespace mirvo
