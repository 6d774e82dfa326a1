// The glyphs of code page 437, baked by the build.
#pragma once

#include <array>
#include <cstdint>

namespace mirvo::platform {

inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 14;

// One byte a row, from the top; the highest bit is the leftmost pixel.
using Glyph = std::array<std::uint8_t, glyph_height>;

extern const std::array<Glyph, 256> font;

}  // namespace mirvo::platform
