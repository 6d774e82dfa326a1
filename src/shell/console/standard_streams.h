// Standard input and output, which are bound to scripts, to the console or to nothing.
#pragma once

#include "platform/files.h"
#include "shell/files/text_lines.h"
#include "shell/text.h"

namespace mirvo {

inline platform::OutputFile standard_output;

// While a command that does not run takes the answers written for it: nothing is printed, and at a
// terminal, where nobody has typed them, every question finds the end of the input at once. Its own
// handler asks them, and its moves are only checked.
inline bool passing_answers = false;

// Ends such a command where it would begin to act, or be refused: it has then changed nothing.
// Where it would fail a list that runs it, a list that does not run goes on only checking.
struct AnswersTaken {
    bool fails_list = false;
};
inline void stop_if_passing() {
    if (passing_answers) throw AnswersTaken{};
}
inline void fail_if_passing() {
    if (passing_answers) throw AnswersTaken{.fails_list = true};
}
// For the crate and the files, what such a command must never do, such as "start a motor". Should
// its handler not have stopped before, the command ends, and the error stream names the fault.
void forbid_while_passing(const char* act);

// The command that runs while the command table says that it asks nothing. A question that it
// asks all the same is said on the error stream, for its answers would run as commands where it
// does not run.
inline const char* silent_command = nullptr;

// While `exec_file` is set, an input that cannot be opened gives false and binds `in_dev` instead.
// Every other failure ends the program.
bool assign_io(std::string_view input, std::string_view output);

// Reports that "stdin" or "stdout" cannot be bound to `name`.
void report_unassigned(const char* stream, std::string_view name);

void close_standard_streams();

// Called by each reader of a line: says on the error stream that `silent_command` asks.
void note_question();

// A line of standard input: `end` at the end of a script, and for Ctrl-D at the console. A line of
// a script or a pipe that is too long for the buffer is said on the error stream, and comes back
// empty. In pieces, it comes as a `piece` that fills the buffer, and the rest with the next reads.
ScriptLine read_input(TextBuffer buffer, bool in_pieces = false);

// Where the line last read from standard input came from, for a message about it.
struct InputPlace {
    int line;
    Line source;
};
InputPlace input_place();

// Says on the error stream that line `number` of `source` is too long, and is left out; and, for a
// device that was given up on there, that the rest of it is not read.
void report_long_line(int number, std::string_view source, bool rest_unread = false);
// The same for the piped line whose start is in `buffer`, which is emptied.
void leave_out_piped_line(TextBuffer buffer);

// A line of standard input as an answer, where a line that was too long is an empty one: the lines
// after it keep their places. False at the end.
bool read_input_line(TextBuffer buffer);

// A line of text that may be longer than the buffer, which then takes it in turns; every character
// comes. False at the end.
bool read_input_piece(TextBuffer buffer);

// Fills `numbers` from as many lines as that takes, after `ask` has put the question; false if the
// input ends. A line with a word that is no number is reported, and, like a line that was too long,
// gives none: the question is asked again from its first number.
bool read_input_numbers(std::span<double> numbers, void (*ask)());

}  // namespace mirvo
