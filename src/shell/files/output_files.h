// The three output streams: the data file, the printer and the TTY stream.
#pragma once

#include "platform/files.h"
#include "shell/text.h"

namespace mirvo {

struct OutputRow {
    const char* label;
    LongText fname;
    platform::OutputFile* fp = nullptr;  // null while the row is switched off
};

inline std::array<OutputRow, 3> file_tab = {
    {{"DATA", "null"}, {"LINE-PRINTER", "prn"}, {"TTY", "stdout"}}};
inline constexpr OutputRow& data_row = file_tab[0];
inline constexpr OutputRow& printer_row = file_tab[1];
inline constexpr OutputRow& tty_row = file_tab[2];

// Open from the first start on, whether or not its row is switched on.
inline platform::OutputFile prn_fp;

// "nul", "null" and the like switch a row off.
inline bool names_nothing(std::string_view name) { return name.starts_with("nu"); }

// Closes the data file and opens another. On failure the row keeps its name but has no stream.
bool switch_data(const LongText& name, platform::OutputFile::Mode mode);
// Opens the row's own file again, for appending.
bool reopen_data();
void close_data();
void close_streams();

// For the print routine. Text that a full disk refuses is kept, and tried again with the next.
void write_data(std::string_view text, bool to_printer);
void flush_data();

// While one of these lives, what is printed is collected; then it goes to each file in one piece.
class Record {
public:
    Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record();
};

}  // namespace mirvo
