// The console's video mode and colours.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace mirvo {

// Suspended: the console is text, but the function keys still bring their pictures.
enum : std::int16_t { text_console = 0, graphics_console = 1, graphics_suspended = 2 };
inline std::int16_t ega = text_console;

// The graphics console's background, the colour of its text, and whether its lines wrap.
inline std::int16_t bkc = 0;
inline std::int16_t txc = 7;
inline std::int16_t wrap = 1;

// The console's page shows, and not a picture.
inline bool plot_keys = true;

namespace colour {
enum : int {
    blue = 1,
    red = 4,
    brown = 6,
    white = 7,
    grey = 8,
    light_red = 12,
    yellow = 14,
    bright_white = 15
};
}

inline constexpr const auto& bk_palette = platform::default_palette;

// Brings the video mode, the colours and the wrap into line with the variables.
void set_console_mode();

void cvid_cmd();

// On the graphics console, the editor's cursor shows while one of these lives.
class CursorMark {
public:
    explicit CursorMark(bool insert);
    CursorMark(const CursorMark&) = delete;
    CursorMark& operator=(const CursorMark&) = delete;
    ~CursorMark() { hide(); }

    // Before anything is printed, or the mark would scroll away with the text.
    static void hide();
};

}  // namespace mirvo
