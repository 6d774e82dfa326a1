// Keeps how the running command ends, and tells it where nobody sees what the command printed.
#include "shell/language/outcome.h"

#include <algorithm>
#include <utility>

#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/language/interpreter.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

Outcome outcome = Outcome::made;

const char* verdict(Outcome ended) {
    switch (ended) {
        case Outcome::refused: return "is refused, and what it would set stays as it was";
        case Outcome::not_understood: return "is not understood, and is left out";
        default: return "failed, and the replay goes on";
    }
}

}  // namespace

// A command that does not run ends with none: it only takes its answers.
void note_outcome(Outcome how) {
    if (!passing_answers) outcome = std::max(outcome, how);
}

void forget_outcome() { outcome = Outcome::made; }

void name_unmade_command() {
    const Outcome ended = std::exchange(outcome, Outcome::made);
    if (!init_load || ended == Outcome::made) return;
    line_not_understood |= ended == Outcome::not_understood;
    const InputPlace place = input_place();
    const std::string_view line = line_from_command();
    const Line command = line.substr(0, line.find(';'));
    eprint("\n\aLine %d of %s %s: %s\n", place.line, place.source.c_str(), verdict(ended),
           command.c_str());
}

}  // namespace mirvo
