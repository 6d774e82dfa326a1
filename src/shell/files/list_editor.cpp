// The dialogue of `ds` and `da`.
#include "shell/files/list_editor.h"

#include "display/video.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/file_names.h"
#include "shell/files/stored_lists.h"
#include "shell/language/numbers.h"
#include "shell/language/words.h"
#include "shell/override.h"

namespace mirvo {
namespace {

using Answer = Text<78>;

constexpr Label arrow = "-> ";

char mark_of(const StoredList& list) { return has_names(list) ? '!' : '>'; }

bool is_entry(long number) { return number >= 1 && number <= list_entries; }

void space_out() {
    if (ega == graphics_console) dprint(To::console, "\n");
}

// The number, the mark and a blank take four columns and the prompt below takes three, so the ">"
// that begins an overlay falls under the blank, and the next character under the entry's first.
void show_entry(const StoredList& list, int number) {
    const ListEntry& entry = list[number];
    dprint(To::console, "%2d%c ", number, mark_of(list));
    if (has_names(list) ? entry.name.empty() : entry.text.empty()) {
        dprint(To::console, "Undefined\n");
    } else {
        dprint(To::console, "%s%s%s\n", entry.name.c_str(), has_names(list) ? arrow.c_str() : "",
               entry.text.c_str());
    }
}

// The first word is the "p" itself. "p 0 3" shows entries 1 to 3, and "p 5 2" shows 5 to the last,
// as a bound that makes no range is replaced.
void show_range(const StoredList& list, std::string_view answer) {
    tokenize(3, answer);
    std::optional<long> first = answer_int(args[1]);
    std::optional<long> last = first ? answer_int(args[2]) : std::nullopt;
    if (!last) return;
    if (!is_entry(*first)) first = 1;
    if (*last < *first || !is_entry(*last)) last = list_entries;
    space_out();
    for (long number = *first; number <= *last; ++number)
        show_entry(list, static_cast<int>(number));
}

// Each character replaces the one that is shown above it; ">" keeps it.
void overlay(ListEntry& entry, bool named, std::string_view typed) {
    // Columns count from the start of the name, and what is typed under the arrow goes nowhere. In
    // "go-> mv 1 2" the text starts at column 2 + 3 = 5, so eight ">" and then a 3 reach place 3
    // of the text and make it "mv 3 2".
    const std::size_t name_length = entry.name.size();
    const std::size_t text_start = named ? name_length + arrow.size() : 0;
    for (std::size_t column = 0; column < typed.size(); ++column) {
        if (typed[column] == '>') continue;
        if (column < name_length) entry.name.put(column, typed[column]);
        if (column >= text_start) entry.text.put(column - text_start, typed[column]);
    }
}

// A name that is refused leaves the text as it was too.
void replace(ListEntry& entry, bool named, std::string_view answer) {
    if (named) {
        tokenize(2, answer);
        // Cut short, it would be another alias.
        if (!name_fits(args[0], entry.name)) return;
        entry.name = args[0];
    }
    entry.text = answer;
}

// False when the operator leaves the editor.
bool edit_entries(StoredList& list, long chosen) {
    // Enter on the last entry, "-" on the first, or a number out of range from the start ends the
    // loop and leads back to the question for a number. After a change `chosen` stays, so the
    // entry is shown again as it now is.
    for (Answer answer; is_entry(chosen);) {
        const int number = static_cast<int>(chosen);
        space_out();
        show_entry(list, number);
        dprint(To::console, "  %c", mark_of(list));
        const ScriptLine read = read_input(answer.buffer());
        if (read == ScriptLine::end) return false;
        // It has been left out, and the entry is offered again: it is no answer of any kind.
        if (read == ScriptLine::too_long) continue;
        lists_changed |= !answer.empty();
        switch (answer.front()) {
            case '\0': ++chosen; break;
            case '-': --chosen; break;
            case '.': return false;
            case '>': overlay(list[number], has_names(list), answer.view().substr(1)); break;
            default: replace(list[number], has_names(list), answer);
        }
    }
    return true;
}

void edit_list(StoredList& list) {
    for (Answer answer;;) {
        dprint(To::console, "Enter Command Number %c ", mark_of(list));
        if (!read_input_line(answer.buffer()) || answer.front() == '.') break;
        if (to_lower(answer.front()) == 'p') {
            show_range(list, answer);
        } else if (const std::optional<long> number = answer_int(answer);
                   number && !edit_entries(list, *number)) {
            // A "." or the end of the input among the entries ends the whole dialogue, not just
            // the walk through them.
            break;
        }
    }
    space_out();
}

// A command that does not run has the same dialogue, and leaves the list as it was.
void edit_stored(StoredList& list) {
    if (!passing_answers) return edit_list(list);
    // Overridden with their own values, the list and the flag get them back at the end of the
    // function; until then the dialogue sees its own edits. It is held at all because its answers
    // would otherwise be left to run as commands.
    const Override untouched(list, list);
    const Override unchanged(lists_changed, lists_changed);
    edit_list(list);
}

}  // namespace

void ds_cmd() { edit_stored(scan_tab); }
void da_cmd() { edit_stored(alias_tab); }

}  // namespace mirvo
