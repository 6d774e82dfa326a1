// Parses numbers, ranges and repeated groups into a list of entry numbers.
#include "shell/language/list_grammar.h"

#include <limits>

#include "shell/console/print.h"
#include "shell/language/numbers.h"

namespace mirvo {
namespace {

// A number or a range, as far as it has been read.
struct Item {
    std::optional<int> first;
    std::optional<int> last;
    bool dash = false;
};

// Declared ahead because groups nest: parse calls append_group at a "(", and that calls parse for
// what stands inside.
bool parse(EntryList& list, std::string_view& text);

bool syntax_error(const char* reason) {
    dprint(To::console, "SC: %s\a\n", reason);
    return false;
}

// A number too large stays too large: it never wraps round into a valid entry.
int take_number(std::string_view& text) {
    const long number = leading_int(text);
    text = skip_digits(text);
    // The cap is the largest 16-bit value, so the narrowing cast in append loses nothing.
    return static_cast<int>(std::min<long>(number, std::numeric_limits<std::int16_t>::max()));
}

bool is_full(const EntryList& list) { return list.count == EntryList::capacity; }

void append(EntryList& list, int entry) {
    if (!is_full(list)) list.entries[list.count++] = static_cast<std::int16_t>(entry);
}

// Either end may be absent: "9-2" counts down 9, 8 and so on to 2, "5-" gives just 5, "-3" gives 0
// 1 2 3, and a dash alone gives nothing.
void append_item(EntryList& list, const Item& item) {
    if (!item.first && !item.last) return;
    const int first = item.first.value_or(0);
    const int last = item.last.value_or(first);
    const int step = last < first ? -1 : 1;
    // The bound lies one step past `last`, so that the last entry is included. The test for a full
    // list cuts a range like 1-30000 short.
    for (int entry = first; entry != last + step && !is_full(list); entry += step)
        append(list, entry);
}

// The caller has already taken the "(". An unclosed group is caught here too: parse then ends at
// the end of the text, where no "*" follows. "(5 15)*2" appends 5 15 5 15, and zero repetitions
// append nothing.
bool append_group(EntryList& list, std::string_view& text) {
    EntryList group;
    if (!parse(group, text) || !text.starts_with('*'))
        return syntax_error("'*' must follow '(..)'");
    text.remove_prefix(1);
    if (!is_digit(front_of(text))) return syntax_error("# reps must follow '*'");
    for (int times = take_number(text); times > 0 && !is_full(list); --times) {
        for (int i = 0; i < group.count; ++i) append(list, group.entries[i]);
    }
    return true;
}

bool parse(EntryList& list, std::string_view& text) {
    list.count = 0;
    for (Item item;;) {
        const char next = front_of(text);
        if (is_digit(next)) {
            (item.dash ? item.last : item.first) = take_number(text);
        } else if (next == '(' && !item.first && !item.last) {
            if (item.dash) return syntax_error("'(' cannot follow '-'");
            text.remove_prefix(1);
            if (!append_group(list, text)) return false;
        } else if (next == '-') {
            item.dash = true;
            text.remove_prefix(1);
        } else {
            // Whatever is no digit, dash or opening group ends the item. For "5(3)*2" the 5 is
            // appended here, and the next round sees the "(" with an empty item.
            append_item(list, item);
            // The ")" is taken off, so that append_group finds the "*" at the front.
            if (next == ')') text.remove_prefix(1);
            if (next == ')' || next == '\0') return true;
            item = {};
            text = first_digit(text);
        }
    }
}

}  // namespace

bool sc(EntryList& list, std::string_view& text) {
    const bool understood = parse(list, text);
    if (is_full(list))
        dprint(To::console, "\aScan exec. list stopped at %d\n", EntryList::capacity);
    return understood;
}

}  // namespace mirvo
