// Text and rectangles on the pages of the screen.
#include "platform/screen.h"

#include <algorithm>

namespace mirvo::platform {
namespace {

constexpr int bright_white = 15;
constexpr int tab_width = 8;

bool on_page(int row, int column) {
    return row >= 1 && row <= Screen::rows && column >= 1 && column <= Screen::columns;
}

template <class Rows>
void shift_up(Rows& rows, int count) {
    std::fill(std::shift_left(rows.begin(), rows.end(), count), rows.end(),
              typename Rows::value_type{});
}

}  // namespace

Screen screen;

void Screen::reset(bool graphics) {
    graphics_ = graphics;
    if (graphics) pages_.fill({});
    active_ = visual_ = 0;
    background_ = default_palette[0];
    text_colour_ = drawing_colour_ = bright_white;
    wrap_ = true;
    position_ = {};
    ++revision_;
}

void Screen::set_visual_page(int number) {
    if (number != visual_) ++revision_;
    visual_ = number;
}

void Screen::set_background(ColourValue value) {
    if (value != background_) ++revision_;
    background_ = value;
}

Screen::Page& Screen::changing_page() {
    if (active_ == visual_) ++revision_;
    return pages_[active_];
}

void Screen::move_in_line(int column) {
    const int wraps = wrap_ ? column / columns : 0;
    while (position_.wraps < wraps) {
        next_row();
        ++position_.wraps;
    }
    position_ = {.row = std::max(1, position_.row - (position_.wraps - wraps)),
                 .column = column - wraps * columns + 1,
                 .wraps = wraps};
}

void Screen::clear() {
    changing_page() = {};
    position_ = {};
}

void Screen::write(std::string_view text) {
    for (const char character : text) {
        if (character == '\n') {
            next_row();
            position_ = {.row = position_.row};
        } else if (character == '\r') {
            move_in_line(0);
        } else if (character == '\b') {
            move_in_line(std::max(0, position_.wraps * columns + position_.column - 2));
        } else if (character == '\t') {
            for (int left = tab_width - (position_.column - 1) % tab_width; left > 0; --left) {
                put(' ');
            }
        } else {
            put(character);
        }
    }
}

void Screen::put(char character) {
    // Wrapping waits for the next character, so that a full row does not leave an empty one.
    if (wrap_ && position_.column > columns) move_in_line((position_.wraps + 1) * columns);
    if (on_page(position_.row, position_.column)) {
        pages_[active_].cells[position_.row - 1][position_.column - 1] = {character, text_colour_};
        repaint_cell(position_.row, position_.column);
    }
    ++position_.column;
}

void Screen::next_row() {
    if (position_.row < rows || active_ != 0) {
        ++position_.row;
        return;
    }
    Page& console = changing_page();
    shift_up(console.pixels, glyph_height);
    shift_up(console.cells, 1);
}

void Screen::repaint_cell(int row, int column) {
    if (!on_page(row, column)) return;
    Page& target = changing_page();
    const Cell cell = target.cells[row - 1][column - 1];
    const Glyph& glyph = font[static_cast<unsigned char>(cell.character)];
    const int left = (column - 1) * glyph_width;
    for (int y = 0; y < glyph_height; ++y) {
        auto& line = target.pixels[(row - 1) * glyph_height + y];
        for (int x = 0; x < glyph_width; ++x) {
            line[left + x] = (glyph[y] << x & 0x80) != 0 ? cell.colour : 0;
        }
    }
}

void Screen::fill(Rectangle area) {
    const int left = std::max(std::min(area.left, area.right), 0);
    const int right = std::min(std::max(area.left, area.right), width - 1);
    const int top = std::max(std::min(area.top, area.bottom), 0);
    const int bottom = std::min(std::max(area.top, area.bottom), height - 1);
    if (left > right) return;
    Page& target = changing_page();
    for (int y = top; y <= bottom; ++y) {
        std::fill_n(target.pixels[y].begin() + left, right - left + 1, drawing_colour_);
    }
}

}  // namespace mirvo::platform
