// Video mode 16 in memory: two pages of 640 x 350 pixels in 16 colours, with text in 80 x 25 cells.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/font.h"

namespace mirvo::platform {

// Blue x 65536 + green x 256 + red, each from 0 to 63.
using ColourValue = std::int32_t;

constexpr ColourValue colour_value(int red, int green, int blue) {
    return blue << 16 | green << 8 | red;
}

inline constexpr std::array<ColourValue, 16> default_palette = {
    colour_value(0, 0, 0),    colour_value(0, 0, 42),   colour_value(0, 42, 0),
    colour_value(0, 42, 42),  colour_value(42, 0, 0),   colour_value(42, 0, 42),
    colour_value(42, 21, 0),  colour_value(42, 42, 42), colour_value(21, 21, 21),
    colour_value(21, 21, 63), colour_value(21, 63, 21), colour_value(21, 63, 63),
    colour_value(63, 21, 21), colour_value(63, 21, 63), colour_value(63, 63, 21),
    colour_value(63, 63, 63),
};

// Any number names one of the 16 colours.
constexpr std::uint8_t colour_index(int colour) { return colour & 15; }

// Rows and columns count from 1.
struct TextPosition {
    int row = 1;
    int column = 1;
    int wraps = 0;  // how many rows further up the current line began
};

struct Rectangle {
    int left;
    int top;
    int right;
    int bottom;
};

class Screen {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;
    static constexpr int width = columns * glyph_width;
    static constexpr int height = rows * glyph_height;

    struct Cell {
        char character = '\0';  // none has been written
        std::uint8_t colour = 0;
    };

    struct Page {
        std::array<std::array<std::uint8_t, width>, height> pixels{};
        std::array<std::array<Cell, columns>, rows> cells{};
    };

    // What setting a video mode does: both pages cleared, and every setting at its default.
    void reset(bool graphics);
    bool graphics() const { return graphics_; }

    void set_active_page(int number) { active_ = number; }
    void set_visual_page(int number);
    int active_page() const { return active_; }
    int visual_page() const { return visual_; }
    const Page& page(int number) const { return pages_[number]; }

    // Grows whenever what is visible may have changed.
    std::uint64_t revision() const { return revision_; }

    // The background replaces entry 0 of the palette, on both pages.
    void set_background(ColourValue value);
    ColourValue background() const { return background_; }
    void set_text_colour(int colour) { text_colour_ = colour_index(colour); }
    void set_drawing_colour(int colour) { drawing_colour_ = colour_index(colour); }
    void set_wrap(bool wrap) { wrap_ = wrap; }

    TextPosition position() const { return position_; }
    void set_position(TextPosition position) { position_ = position; }
    // To a column, from 0, of the current line, which may have wrapped over several rows.
    void move_in_line(int column);

    // All of these act on the active page and are clipped to it. Only page 0 scrolls.
    void clear();
    void write(std::string_view text);
    void fill(Rectangle area);
    // Draws a cell's character again, over whatever has been drawn on it since.
    void repaint_cell(int row, int column);

private:
    Page& changing_page();
    void put(char character);
    void next_row();

    std::array<Page, 2> pages_{};
    bool graphics_ = false;
    int active_ = 0;
    int visual_ = 0;
    std::uint64_t revision_ = 0;
    ColourValue background_ = 0;
    std::uint8_t text_colour_ = 0;
    std::uint8_t drawing_colour_ = 0;
    bool wrap_ = false;
    TextPosition position_;
};

extern Screen screen;

}  // namespace mirvo::platform
