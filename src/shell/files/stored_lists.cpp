// Reads and writes the files of the stored scans and the aliases.
#include "shell/files/stored_lists.h"

#include "shell/console/escapes.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/file_names.h"
#include "shell/files/saved_state.h"
#include "shell/files/text_lines.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// Entries are found by their place in the file: one line for each scan, two for each alias. If the
// file cannot be opened the list stays as it was; if it ends early, the remaining entries become
// empty.
bool read_pars(const Name& name, StoredList& list) {
    platform::InputFile file;
    if (!file.open(name)) {
        dprint(To::console, "\nFile %s cannot be opened\a\n", name.c_str());
        return false;
    }
    int line = 0;
    bool whole = true;
    const auto read_line = [&](TextBuffer field) {
        const Read<Field> read = read_field(field, file);
        // Reads past the end are not counted, so the messages give the line number in the file.
        if (read.kind != Field::none) ++line;
        if (read.kind == Field::damaged)
            eprint("\aLine %d of %s is not text\n", line, name.c_str());
        if (read.kind == Field::too_long) report_long_line(line, name, read.rest_unread);
        whole &= read.kind != Field::too_long;
    };
    // Starting at 1 spares the scan typed at the prompt. `whole` starts afresh for each entry.
    for (int i = 1; i <= list_entries; ++i, whole = true) {
        ListEntry& entry = list[i];
        if (has_names(list)) read_line(entry.name.buffer());
        // The text is read even after a name that was too long, which keeps the following entries
        // in step. The extra place is for the closing NUL.
        read_line(entry.text.buffer().first(LongText::capacity + 1));
        // Cut short, an entry could run as quite another command.
        if (!whole) entry = {};
    }
    dprint(To::console, "%d  Parameters Read from File: %s\n", list_entries, name.c_str());
    return true;
}

bool save_pars(const Name& name, const StoredList& list) {
    platform::Replacement file;
    // Empty entries are written too, as empty lines, since leaving them out would renumber those
    // behind them.
    for (const ListEntry& entry : std::span(list).subspan(1)) {
        if (has_names(list)) file.add_line(entry.name);
        file.add_line(entry.text);
    }
    if (!file.commit(name)) {
        dprint(To::console, "File %s cannot be opened\n\a", name.c_str());
        return false;
    }
    dprint(To::console, "\n%d Scan Parameters Saved in File: %s\n", list_entries, name.c_str());
    return true;
}

void get_list(Name& name, StoredList& list) {
    if (has_word(1) && !name_fits(args[1], name)) return;
    // The list takes over the new name only once that file has been opened. Otherwise its own file
    // is read again, replacing the entries in memory.
    if (has_word(1) && read_pars(args[1], list)) {
        name = args[1];
    } else {
        read_pars(name, list);
    }
    modified = true;
}

void edit_list_file(const Name& name, StoredList& list) {
    // Saving first lets the editor start from the entries as they are now.
    save_cmd();
    // The file is out of date then, and reading it back would lose what has been typed.
    if (lists_changed) return;
    edit_file(name);
    read_pars(name, list);
}

}  // namespace

void read_stored_lists() {
    read_pars(sf, scan_tab);
    read_pars(af, alias_tab);
}

void save_stored_lists() {
    // Kept in a variable so that both files are tried: inside the `&&`, a failure of one would
    // skip the other. One failure leaves both to be written again.
    const bool aliases_saved = save_pars(af, alias_tab);
    lists_changed = !(save_pars(sf, scan_tab) && aliases_saved);
}

void gs_cmd() { get_list(sf, scan_tab); }
void ga_cmd() { get_list(af, alias_tab); }
void es_cmd() { edit_list_file(sf, scan_tab); }
void ea_cmd() { edit_list_file(af, alias_tab); }

}  // namespace mirvo
