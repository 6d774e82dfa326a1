// The two ways to read lines.
#include "shell/files/text_lines.h"

namespace mirvo {

bool get_line(TextBuffer buffer, platform::InputFile& file) {
    std::size_t length = 0;
    int character = '\n';
    while (length + 1 < buffer.size()) {
        character = file.get();
        if (character == '\n' || character == platform::end_of_file) break;
        buffer[length++] = static_cast<char>(character);
    }
    buffer[length] = '\0';
    return character != platform::end_of_file;
}

Field read_field(TextBuffer buffer, platform::InputFile& file) {
    // No text file has such a line, but a device can have one without end.
    constexpr std::size_t hopeless = 65536;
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
