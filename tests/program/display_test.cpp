// The graphics console and the pictures, read from the screen's memory and from a real window.
#include <algorithm>

#include "platform/screen.h"
#include "rig/lab.h"
#include "rig/rehearsal.h"

namespace mirvo::test {
namespace {

using Display = Lab;
using platform::screen;
namespace scan = platform::scan;

// Colours are indices into the default palette, and the pixels in the screen's memory hold the
// same numbers.
constexpr int blue = 1;
constexpr int white = 7;

// Looked up afresh at each call, since a key may have turned to another page between two checks.
const platform::Screen::Page& visible() { return screen.page(screen.visual_page()); }

// Rows and columns count from 1. With the last non-blank at index L the text is L + 2 - column
// long: yz from column 1 gives 1 + 2 - 1 = 2. In a blank row read from column 1 npos + 2 wraps
// round to 1, and the result is empty.
std::string text_at(int row, int column = 1) {
    std::string text;
    for (const auto& cell : visible().cells[row - 1])
        text += cell.character == '\0' ? ' ' : cell.character;
    return text.substr(column - 1, text.find_last_not_of(' ') + 2 - column);
}

// The line ends let a check demand that two texts stand on adjoining rows, such as a message with
// the prompt right below it.
std::string all_text() {
    std::string text;
    for (int row = 1; row <= platform::Screen::rows; ++row) text += text_at(row) + '\n';
    return text;
}

// The y at which a column of the plot's field stops being white.
int top_of(int x) {
    // The field begins at y = 14 and its base is at 320, so a bar's height is 320 less the result,
    // and a bar at full scale gives 14.
    int y = 14;
    while (visible().pixels[y][x] == white) ++y;
    return y;
}

const std::string graphics = no_questions + "cvid 1\n";
const Step escape = typing("\033");

TEST_F(Display, ConsoleScrollsWrapsAndShowsItsCursor) {
    // The prompt takes two columns and the 78 x fill the other 78 of the row, so yz wraps to the
    // last row, 25, after the console has scrolled.
    rehearse(home, graphics + "txc = 2; bkc = 17\nmpar\nmpar\nlook\n", {},
             {typing(std::string(78, 'x') + "yz"),
              [] {
                  EXPECT_EQ(text_at(22),
                            "   TTH      TH       PHI      CHI      MCR     mot6     mot7     mot8")
                      << all_text();
                  EXPECT_EQ(text_at(25), "yz");
                  EXPECT_EQ(visible().cells[24][0].colour, 2);
                  EXPECT_EQ(screen.background(), platform::default_palette[blue]);
                  // The cursor stands behind yz: a character is 8 pixels wide, so the third column
                  // begins at x = 16. While overtyping it is a low bar, lit at 349 but not at 345;
                  // Insert makes it taller. After Ctrl-C that row has moved up two rows of 14
                  // pixels, and no trace of the cursor may have moved with it.
                  EXPECT_EQ(visible().pixels[349][16], 15);
                  EXPECT_EQ(visible().pixels[345][16], 0);
              },
              pressing(scan::ins), [] { EXPECT_EQ(visible().pixels[345][16], 15); }, typing("\3"),
              [] { EXPECT_THAT(visible().pixels[349 - 28], Not(testing::Contains(15))); }});
}

TEST_F(Display, HistoryShowsTheLargestCountsAtTheirTrueHeight) {
    rehearse(home, graphics + "ct_ch = 0\nasc 0 0 0 0 0 0 0 0 10 12e6\n", {},
             {pressing(scan::f3),
              [] {
                  EXPECT_EQ(text_at(1), " full scale = 12000000");
                  EXPECT_EQ(screen.background(), platform::default_palette[4]);
                  // Ten points share 550 pixels from x = 5, 55 to each: a bar covers 54 of them
                  // and leaves one as a gap. The first runs from 5 to 58, the gap is at 59, and
                  // the tenth ends at 553.
                  for (const int x : {5, 58, 60, 553})
                      EXPECT_EQ(visible().pixels[14][x], blue) << x;
                  EXPECT_EQ(visible().pixels[320][59], white);
              },
              typing("\033"), typing("asc 0 0 0 0 0 0 0 0 2 1000\n"), pressing(scan::f4),
              [] { EXPECT_EQ(top_of(100), 320 - 154); }, escape,
              [] { EXPECT_THAT(all_text(), HasSubstr("Scan Execution Done\n:")); }});
}

TEST_F(Display, SpectrumFitsItsScaleAndColoursTheBins) {
    rehearse(home, graphics + "mco = -9\nct\n", {},
             {pressing(scan::f1),
              [] {
                  // One pixel stands for one channel, so 630 fit, and channel c is at x = 5 + c.
                  // An offset of -9 is brought up to 0, and the 500 further on is brought down to
                  // 394, so that the last channel is 1023.
                  EXPECT_EQ(text_at(1, 40), "channels 0 to 629");
                  EXPECT_EQ(text_at(18), "   MC01    MC02");
                  EXPECT_NEAR(std::stod(text_at(19)), 6000, 300);
                  // Channel 87 lies in no bin, 320 in the first (300 to 340) and 400 in the second
                  // (380 to 424), hence three colours.
                  EXPECT_EQ(visible().pixels[230][5 + 87], 8);
                  EXPECT_EQ(visible().pixels[230][5 + 320], 6);
                  EXPECT_EQ(visible().pixels[233][5 + 400], 14);
                  // The scale is read back from the picture's title, so the check holds whatever
                  // scale was chosen. A channel of about 342 counts should reach that share of the
                  // 220 pixels above y = 233; the margin allows for the scatter of counts.
                  EXPECT_NEAR(top_of(5 + 320), 233 - 220 * 342 / number_after(text_at(1), "="), 35);
              },
              escape, typing("mco = 500\n"), pressing(scan::f2),
              [] {
                  EXPECT_EQ(text_at(1),
                            " full scale = 1e+07                    channels 394 to 1023");
              },
              escape});
}

TEST_F(Display, PagesAndTheKeyBar) {
    // Escape goes back to the kind of screen from which the page was called. The first F7 leaves
    // graphics for text, so Escape from the help page ends in text again, and it takes a second F7
    // to see the graphics prompt.
    rehearse(home, graphics, {},
             {pressing(scan::f5),
              [] {
                  EXPECT_THAT(
                      all_text(),
                      HasSubstr("\n df   = scan                            dp   = c:\\data\\r\n"));
              },
              pressing(scan::f6),
              [] {
                  EXPECT_EQ(text_at(12),
                            "  ti    = 100000.0000 c_ti  = 1.0000      fv    = 0.0000");
                  EXPECT_THAT(text_at(23),
                              testing::StartsWith(" \xD5" + std::string(9, '\xCD') + "\xD1"));
                  EXPECT_THAT(text_at(24), testing::EndsWith("F6: vars\xB3"
                                                             "F8: help\xB3"));
              },
              pressing(scan::f7), [] { EXPECT_FALSE(screen.graphics()); }, pressing(scan::f8),
              [] {
                  EXPECT_EQ(text_at(1), "COMMAND NAMES:");
                  EXPECT_EQ(text_at(24), "");
              },
              escape, [] { EXPECT_FALSE(screen.graphics()); }, pressing(scan::f7),
              [] { EXPECT_EQ(text_at(1), ":"); }});
}

// Keys come in moves and in counts, in turn, whatever the last one left on the screen.
TEST_F(Display, PicturesChangeNoRecord) {
    const std::string scan_line = "br 4 0 0\nintg 3 -1 1 1 0\nlup th 0.03 21 70000\n";
    const Home plain;
    run_with_input(plain, no_questions + scan_line);
    // What stands before this heading is left out of the comparison. If the heading is not there,
    // find gives npos and substr throws, so an empty file cannot pass as equal.
    const auto from_scan_line = [](const std::string& file) {
        return file.substr(file.find("Monitor ="));
    };
    for (const std::string mode : {"1", "2"}) {
        start_afresh();
        int polls = 0;
        const std::array<std::uint8_t, 7> keys = {scan::f1, scan::f8, scan::f3, scan::f5,
                                                  scan::f2, scan::f6, scan::f4};
        const auto press_keys = [&](const Cycle& cycle) {
            const bool poll = cycle.f == 8 || (cycle.f == 25 && cycle.a == 1);
            // A key comes at each thirteenth poll. As 13 is one less than twice 7, the index steps
            // down by one each time (6, 5, 4 and so on), and all seven keys get their turn.
            if (poll && ++polls % 13 == 0) pressing(keys[polls % keys.size()])();
        };
        rehearse(home, no_questions + "cvid " + mode + '\n' + scan_line, press_keys,
                 std::vector(mode == "1" ? 3 : 45, escape));
        EXPECT_EQ(from_scan_line(home.data(first_run)), from_scan_line(plain.data(first_run)))
            << mode;
    }
}

TEST_F(Display, HistoryGrowsDuringAScanAndCtrlCBringsTheConsoleBack) {
    int counts = 0;
    const auto watch = [&counts](const Cycle& cycle) {
        // The picture is called up when the motors get their first move, before any count, so it
        // has to grow with the scan from nothing.
        if (cycle.n == 8 && cycle.f == 16 && counts == 0) pressing(scan::f3)();
        const bool count_begins = cycle.f == 26;
        // counts goes up only on a cycle that begins a count. At the fourth, three points are
        // complete, and the checks below run once.
        if (!count_begins || ++counts != 4) return;
        EXPECT_EQ(text_at(1), " full scale = 8000");
        EXPECT_EQ(text_at(3, 71), "     3000");
        // The third bar begins two widths of 55 in. Its 3000 counts on a scale of 8000 are three
        // eighths of the field. The place of the fourth bar is still white.
        EXPECT_EQ(top_of(5 + 2 * 55), 320 - 116);
        EXPECT_EQ(visible().pixels[320][5 + 3 * 55], white);
        typing("\3")();
    };
    rehearse(home, graphics + "ct_ch = 0\nasc 1 0 0 0 0 0 0 0 10 3000\n", watch,
             {[] { EXPECT_THAT(all_text(), HasSubstr("\nINTERRUPT\n:")); }});
}

TEST_F(Display, WithNoDisplayTheTerminalGoesOn) {
    const Result result = run("cvid 1\nhelp tw\ncvid 1\nwh\n");
    EXPECT_EQ(occurrences(result.err, "No window"), 1);
    // The dot has to run across line ends here: what matters is that the help and then wh still
    // answer after the failure.
    EXPECT_THAT(result.out, testing::ContainsRegex("tweak.*WH:"));
}

TEST_F(Display, RealWindowTakesKeysAndShowsThePlot) {
    const Home server_home;
    // The server picks a free display number itself and writes it to its standard output, so tests
    // that run side by side do not collide.
    Process server(server_home, {.words = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen",
                                           "0", "640x350x24"}});
    const std::string display = "DISPLAY=:" + lines_of(server.await("\n")).at(0);
    const auto x_tool = [&](const std::string& line) {
        return run_with_input(server_home, "", {.words = {"sh", "-c", line}, .settings = {display}})
            .out;
    };
    // As blue, green, red; the screenshot's pixels are at its end.
    const auto pixel = [&](std::size_t x, std::size_t y) {
        const std::string shot = x_tool("xwd -root -silent");
        // Counting from the end avoids the header, whose length varies. A pixel takes 4 bytes, and
        // (350 - y) * 640 - x pixels are left from this one on: for the last, x = 639 and y = 349,
        // that is 1.
        return shot.substr(shot.size() - 4 * ((350 - y) * 640 - x), 3);
    };
    Process program(home, {.settings = {display, "ASAN_OPTIONS=detect_leaks=0"}});
    program.type(graphics + "bkc = 2\n");
    // The length is given because the colour holds zero bytes, at which a plain literal would end.
    program.await([&] { return pixel(600, 300) == std::string("\0\xAA\0", 3); });
    // The left Alt with a letter is an extended key, which the editor ignores.
    x_tool(
        "xdotool mousemove 99 99 search --name MIRVO windowfocus --sync type 'ct_ch = 0; asc 0 0 0 "
        "0 0 0 0 0 2 10'; xdotool key alt+x type 0; xdotool key Return");
    program.await([&] { return records().size() == 2; });
    x_tool("xdotool key F3");
    program.await([&] { return pixel(600, 200) == std::string("\0\0\xAA", 3); });
    EXPECT_EQ(pixel(100, 200), std::string("\xAA\0\0", 3));
    // Escape leaves the picture, F10 asks whether to end, and Return confirms.
    x_tool("xdotool key Escape F10 Return");
    EXPECT_EQ(program.wait(), 0);
    server.signal(SIGTERM);
    server.wait();
}

}  // namespace
}  // namespace mirvo::test
