// The command `help`.
#include "shell/console/help.h"

#include "display/video.h"
#include "geometry/reflections.h"
#include "platform/programs.h"
#include "platform/screen.h"
#include "shell/console/print.h"
#include "shell/language/command_table.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// Answers `help` from two sources: the tables of names inside the program, and the help files,
// which are read by outside programs. Without a word `help` prints the tables through
// `list_names`; a keyword search goes through `search_index`.
constexpr const char* help_program = "c:\\mirvo\\help_cmd";
constexpr std::array index_files = {R"(c:\mirvo\Help\cmdindex)", R"(c:\mirvo\Help\varindex)"};

// Counts from 1 so that the remainder marks the end of a full line: 32 names at 15 a line give
// lines of 15, 15 and 2. The last name ends its line too, with a single newline even when the line
// is full, and an empty table prints nothing.
template <class Table>
void list_rows(const Table& table, std::size_t per_line) {
    for (std::size_t i = 1; i <= table.size(); ++i) {
        const bool ends_line = i % per_line == 0 || i == table.size();
        dprint(To::console, "%s%c", table[i - 1].name, ends_line ? '\n' : ' ');
    }
}

void search_index(std::string_view keyword) {
    // The result of a search is not looked at, so the second index is searched even if the first
    // has no match.
    for (const char* index : index_files) {
        // Behind -e the keyword is a pattern, whatever it begins with.
        platform::Command("grep -i -e").word(keyword).file(index).run();
    }
}

}  // namespace

void list_names() {
    if (ega == graphics_console) platform::screen.clear();
    dprint(To::console, "COMMAND NAMES:\n");
    list_rows(cmd_tab, 15);
    dprint(To::console, "\nVARIABLE NAMES:\n");
    list_rows(lvars, 15);
    list_rows(dvars, 15);
    list_rows(ivars, 14);
    dprint(To::console,
           "\nORIENTATION MATRIX VARIABLE NAMES (follow letter with an integer 1-%d):\n",
           max_reflections);
    list_rows(rvars, 15);
    dprint(To::console, "\nSTRING NAMES (do not use \"name=value\" syntax):\n");
    list_rows(svars, 14);
}

void help() {
    if (has_word(2) && args[1].view().starts_with("-k")) {
        search_index(args[2]);
    } else if (has_word(2)) {
        dprint(To::console, "\aHELP: ??\n");
    }
    if (!has_word(1)) return list_names();
    platform::Command(help_program).word(args[1]).run();
}

}  // namespace mirvo
