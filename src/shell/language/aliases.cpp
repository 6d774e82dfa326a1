// Puts the words of an invocation into the text of its alias.
#include "shell/language/aliases.h"

#include "shell/language/numbers.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// Rewrites the invocation of an alias as an ordinary command line: find_alias picks the entry,
// then expand_alias splits the invocation into the shared args, from which alias_subst fills the
// alias's text.
constexpr std::string_view placeholder = "arg";

// False when the result does not fit.
bool alias_subst(Line& line, std::string_view text) {
    bool fits = true;
    for (text = skip_blanks(text); !text.empty();) {
        const long word =
            text.starts_with(placeholder) ? leading_int(text.substr(placeholder.size())) : 0;
        // With args[1] = 5 and args[2] empty, "mv arg1 arg2" becomes "mv 5 0"; a number outside 1
        // to max_words - 1 leaves the text as it stands.
        if (word >= 1 && word < max_words) {
            fits &= line.append(args[word].empty() ? "0" : args[word].view());
            text = skip_digits(text.substr(placeholder.size()));
        } else {
            fits &= line.append(text.substr(0, 1));
            text.remove_prefix(1);
        }
    }
    return fits;
}

}  // namespace

const ListEntry* find_alias(std::string_view text) {
    for (const ListEntry& alias : alias_tab) {
        // Every text starts with an empty name, so entries without one must be skipped.
        if (!alias.name.empty() && text.starts_with(alias.name.view())) return &alias;
    }
    return nullptr;
}

std::optional<Line> expand_alias(const ListEntry& alias, std::string_view invocation) {
    // This fills args for alias_subst and moves `invocation` on to the commands behind the first.
    const bool more = tokenize(max_words, invocation);
    Line line;
    if (!alias_subst(line, alias.text)) return std::nullopt;
    if (more && !(line.append(";") && line.append(invocation))) return std::nullopt;
    return line;
}

}  // namespace mirvo
