// Build tool: writes the source of the screen's glyph table from an 8 x 14 bitmap font.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/font.h"

namespace {

using mirvo::platform::Glyph;
using mirvo::platform::glyph_height;

// Renders the 256 characters of code page 437 and writes them as a C++ array, one braced list of
// row numbers for each code. Each code is first converted to Unicode, then drawn by FreeType in
// monochrome and placed in a cell of fixed height. A character that cannot be converted or loaded
// comes out blank, so the table keeps its full length and stays indexed by code.
char32_t unicode_of(iconv_t converter, int code) {
    constexpr char32_t bullet = 0x2022;  // the PC's picture of a bell character
    if (code < ' ') return code == '\a' ? bullet : U' ';
    char byte = static_cast<char>(code);
    char32_t result = U' ';
    char* from = &byte;
    char* to = reinterpret_cast<char*>(&result);
    std::size_t from_size = 1;
    std::size_t to_size = sizeof result;
    iconv(converter, &from, &from_size, &to, &to_size);
    return result;
}

Glyph render(FT_Face face, char32_t character) {
    Glyph glyph{};
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The ascender is in 64ths of a pixel. An ascender of 704 is 11 pixels, so a bitmap whose top
    // is 9 above the baseline starts in row 2.
    const long top = face->size->metrics.ascender / 64 - face->glyph->bitmap_top;
    for (long row = 0; row < bitmap.rows; ++row) {
        if (top + row < 0 || top + row >= glyph_height) continue;
        // The leftmost pixel is the highest bit, so shifting right by the left bearing moves the
        // picture right within its 8 columns.
        glyph[top + row] = bitmap.buffer[row * bitmap.pitch] >> face->glyph->bitmap_left;
    }
    return glyph;
}

}  // namespace

int main(int argc, char** argv) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The order counts: the arguments are checked before they are used, and a face needs the
    // library initialised.
    if (argc != 3 || FT_Init_FreeType(&library) != 0 ||
        FT_New_Face(library, argv[1], 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, glyph_height) != 0) {
        std::fputs("usage: bake_font FONT SOURCE, where FONT has an 8 x 14 strike\n", stderr);
        return EXIT_FAILURE;
    }
    iconv_t converter = iconv_open("WCHAR_T", "CP437");
    std::ofstream source(argv[2]);
    source << "#include \"platform/font.h\"\n"
           << "const std::array<mirvo::platform::Glyph, 256> mirvo::platform::font = {{\n";
    for (int code = 0; code < 256; ++code) {
        source << '{';
        // Taking each row as an int makes the stream write a number, not a character.
        for (const int row : render(face, unicode_of(converter, code))) source << row << ',';
        source << "},\n";
    }
    source << "}};\n";
    // Closed before the stream is tested below, so that a failure to write out the last buffered
    // text also fails the build.
    source.close();
    iconv_close(converter);
    FT_Done_FreeType(library);
    return source ? EXIT_SUCCESS : EXIT_FAILURE;
}
