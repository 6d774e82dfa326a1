// Binds the standard streams, and reads whole lines from wherever standard input is.
#include "shell/console/standard_streams.h"

#include <cstdlib>

#include "platform/keyboard.h"
#include "platform/signals.h"
#include "shell/console/divert.h"
#include "shell/console/key_service.h"
#include "shell/console/keyboard.h"
#include "shell/console/print.h"
#include "shell/files/text_lines.h"
#include "shell/language/numbers.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

platform::InputFile script;
Line script_name;  // whole, as the file was opened
int script_line = 0;
bool input_is_console = true;

bool names_console(std::string_view name) {
    return name == platform::console_name || (diverted && divert_dev == name);
}

bool bind_input(std::string_view name) {
    script.close();
    script_name = name;
    script_line = 0;
    input_is_console = names_console(name);
    return input_is_console || script.open(name);
}

// The words of an answer as numbers, as many as `numbers` has room for; none when a word is not
// one.
std::optional<std::size_t> take_answers(std::string_view text, std::span<double> numbers) {
    std::size_t count = 0;
    for (text = skip_blanks(text); !text.empty() && count < numbers.size();
         text = skip_blanks(text)) {
        const std::string_view word = text.substr(0, text.find_first_of(" \t"));
        const std::optional<double> value = answer_real(word);
        if (!value) return std::nullopt;
        numbers[count++] = *value;
        text.remove_prefix(word.size());
    }
    return count;
}

bool input_is_typed() { return input_is_console && !platform::keys_are_piped(); }

// The plain way to type a line: echo, Backspace and Enter. In pieces, what does not fit comes next.
// Otherwise, at a terminal, a character that has no room is refused with the bell, so that none of
// it becomes the next line; from a pipe the line ends where its room does.
ScriptLine read_console_line(TextBuffer buffer, bool in_pieces) {
    const bool ends_when_full = in_pieces || platform::keys_are_piped();
    std::size_t length = 0;
    while (length + 1 < buffer.size() || !ends_when_full) {
        serve_keys_at_prompt();
        const std::optional<Key> key = await_key();
        if (!key || key->extended) continue;
        if (key->code == ascii::enter) break;
        if (key->code == ascii::ctrl_d && length == 0) {
            stdout_print("\n");
            return ScriptLine::end;
        }
        const bool typed = key->code >= ' ' || key->code == '\t';
        if (key->code == ascii::backspace && length > 0) {
            --length;
            stdout_print("\b \b");
        } else if (typed && length + 1 == buffer.size()) {
            stdout_print("\a");
        } else if (typed) {
            buffer[length++] = static_cast<char>(key->code);
            stdout_print("%c", std::max<int>(key->code, ' '));
        }
    }
    buffer[length] = '\0';
    stdout_print("\n");
    if (in_pieces && platform::piped_line_goes_on()) return ScriptLine::piece;
    // From a pipe, where nobody sees it cut, a line that does not fit is left out as in a script.
    if (!platform::drop_rest_of_piped_line()) return ScriptLine::whole;
    leave_out_piped_line(buffer);
    return ScriptLine::too_long;
}

}  // namespace

void report_unassigned(const char* stream, std::string_view name) {
    eprint("\n\aCan't assign %s to %s\n", stream, Line(name).c_str());
}

bool assign_io(std::string_view input, std::string_view output) {
    if (!bind_input(input)) {
        report_unassigned("stdin", input);
        if (!exec_file) throw platform::Shutdown{EXIT_FAILURE};
        bind_input(in_dev);
        return false;
    }
    const std::string_view device = names_console(output) ? platform::console_name : output;
    if (!standard_output.open(device, platform::OutputFile::Mode::replace)) {
        report_unassigned("stdout", output);
        throw platform::Shutdown{EXIT_FAILURE};
    }
    return true;
}

void close_standard_streams() {
    script.close();
    standard_output.close();
}

void forbid_while_passing(const char* act) {
    if (!passing_answers) return;
    eprint("\n\aA command that does not run tried to %s, and was stopped\n", act);
    throw AnswersTaken{};
}

void note_question() {
    if (silent_command != nullptr)
        eprint("\n\a%s asks a question that its row of the command table does not know of\n",
               silent_command);
}

ScriptLine read_input(TextBuffer buffer, bool in_pieces) {
    note_question();
    if (passing_answers && input_is_typed()) return ScriptLine::end;
    if (input_is_console) return read_console_line(buffer, in_pieces);
    // Only a comment is read in pieces, and it takes the rest of the input: no line number is asked
    // for after it, so each read counts as a line.
    ++script_line;
    const Read<ScriptLine> line = in_pieces ? get_piece(buffer, script) : get_line(buffer, script);
    if (line.kind == ScriptLine::too_long)
        report_long_line(script_line, script_name, line.rest_unread);
    return line.kind;
}

InputPlace input_place() {
    if (input_is_console) return {platform::piped_line_number(), "standard input"};
    return {script_line, script_name};
}

void report_long_line(int number, std::string_view source, bool rest_unread) {
    eprint("\n\aLine %d of %s is too long, and is left out%s\n", number, Line(source).c_str(),
           rest_unread ? ": the rest of that device is not read" : "");
}

void leave_out_piped_line(TextBuffer buffer) {
    report_long_line(platform::piped_line_number(), "standard input");
    store(buffer, "");
}

bool read_input_line(TextBuffer buffer) { return read_input(buffer) != ScriptLine::end; }

bool read_input_piece(TextBuffer buffer) { return read_input(buffer, true) != ScriptLine::end; }

bool read_input_numbers(std::span<double> numbers, void (*ask)()) {
    ask();
    for (std::size_t filled = 0; filled < numbers.size();) {
        Line line;
        const ScriptLine read = read_input(line.buffer());
        if (read == ScriptLine::end) return false;
        // The numbers of a line that was left out must not be taken from the lines after it.
        const std::optional<std::size_t> taken =
            read == ScriptLine::whole ? take_answers(line, numbers.subspan(filled)) : std::nullopt;
        if (taken) {
            filled += *taken;
        } else {
            filled = 0;
            ask();
        }
    }
    return true;
}

}  // namespace mirvo
