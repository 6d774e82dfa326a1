// Splits a command into its words.
#include "shell/language/words.h"

namespace mirvo {

int word_count() {
    int count = 0;
    while (count < max_words && has_word(count)) ++count;
    return count;
}

bool tokenize(int n, std::string_view& text) {
    for (int word = 0; word < n; ++word) {
        text = skip_blanks(text);
        // "=" is a word of its own, with or without blanks round it.
        const bool equals = text.starts_with('=');
        const std::size_t length = equals ? 1 : std::min(text.find_first_of(" \t,=;"), text.size());
        store(args[word].buffer(), text.substr(0, length));
        text.remove_prefix(length);
        if (!equals && (is_blank(front_of(text)) || text.starts_with(','))) text.remove_prefix(1);
    }
    const bool more = text.starts_with(';');
    if (more) text.remove_prefix(1);
    return more;
}

}  // namespace mirvo
