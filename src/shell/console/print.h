// The print routine, through which every message, table and record goes.
#pragma once

#include <cstdarg>
#include <cstdint>

namespace mirvo {

// The trace level: 0 none, 1 traces, 2 and more the detailed ones.
inline std::int16_t debug = 0;

enum class To {
    nowhere,
    console,  // standard output
    data,     // the TTY stream and the data file
    all,      // those and the printer
};

// Printing is no safe point for signals, so a Ctrl-C waits until the text, or the record, is whole.
[[gnu::format(printf, 2, 3)]] void dprint(To dest, const char* format, ...);
[[gnu::format(printf, 2, 0)]] void vdprint(To dest, const char* format, std::va_list values);

// Past the print routine: straight to standard output, and to the error stream.
[[gnu::format(printf, 1, 2)]] void stdout_print(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void eprint(const char* format, ...);

// To the error stream, when `debug` is at least `level`.
[[gnu::format(printf, 2, 3)]] void trace(int level, const char* format, ...);

inline const char* on_off(bool flag) { return flag ? "ON " : "OFF"; }

// Wipes a progress line.
void blank_line();

}  // namespace mirvo
