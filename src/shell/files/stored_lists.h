// The stored scans and the aliases, and their files.
#pragma once

#include "shell/text.h"

namespace mirvo {

struct ListEntry {
    Label name;  // of an alias
    Line text;   // at most a LongText, but for a scan that was typed at the prompt
};

// Entries 1 to 50 are stored. Entry 0 of the scans holds the one typed at the prompt.
inline constexpr int list_entries = 50;
using StoredList = std::array<ListEntry, list_entries + 1>;

inline StoredList scan_tab;
inline StoredList alias_tab;

inline Name sf = "c:\\mirvo\\scans";
inline Name af = "c:\\mirvo\\alias";

// A list has been edited since both were last written.
inline bool lists_changed = false;

inline bool has_names(const StoredList& list) { return &list == &alias_tab; }

void read_stored_lists();
// Clears `lists_changed` if both files could be written.
void save_stored_lists();

void gs_cmd();
void ga_cmd();
void es_cmd();
void ea_cmd();

}  // namespace mirvo
