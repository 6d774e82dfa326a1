// The words of the command that is being run.
#pragma once

#include "shell/text.h"

namespace mirvo {

inline constexpr int max_words = 20;

// Word 0 is the command. A word has room for a whole line, so no number or name is ever cut here.
inline std::array<Line, max_words> args;

inline int arglen(int word) { return static_cast<int>(args[word].size()); }
inline bool has_word(int word) { return !args[word].empty(); }

// The words up to the first absent one, the command included.
int word_count();

// Splits `text` into words 0 to n - 1 and moves it past them. True when a ";" ended them.
bool tokenize(int n, std::string_view& text);

// The first row of a table that a typed name reaches, or null. Three characters of a name count.
template <class Table>
const typename Table::value_type* find_row(const Table& table, std::string_view typed) {
    for (const auto& row : table) {
        if (typed.substr(0, 3) == std::string_view(row.name).substr(0, 3)) return &row;
    }
    return nullptr;
}

}  // namespace mirvo
