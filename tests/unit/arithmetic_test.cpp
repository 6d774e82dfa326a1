// Limits, the spacing of scans, numbers, and the grammar of lists.
#include <gmock/gmock.h>

#include "geometry/angles.h"
#include "motion/limits.h"
#include "motion/scan_steps.h"
#include "shell/language/list_grammar.h"
#include "shell/language/numbers.h"

namespace mirvo::test {
namespace {

// Puts tables of cases through the functions for limits, angles, scan spacing, numbers and lists,
// and compares the answers. Limits and spacing are read from the globals mot_low, mot_high and
// npts, so a test sets what it needs before it calls, and the values stay behind afterwards. In
// the tables a failing case names its input and the loop goes on.
TEST(Limits, WindowsAreArcsWithTheirEnds) {
    const struct {
        // A window runs upwards from low to high round the circle: 350 to 10 holds 5 but not 20,
        // and -10 to 100 holds 350, which is -10. Ends that almost meet leave 77 free, yet 4200,
        // NAN and 1e300 are refused.
        double low, high, target;
        bool refused;
    } cases[] = {
        {-10, 100, 350, false}, {-10, 100, 100, false},  {-10, 100, 100.0001, true},
        {350, 10, 5, false},    {350, 10, 20, true},     {0, 360, 77, false},
        {5, 5.0004, 77, false}, {-0.3, 0.7, 0.7, false}, {0, 0, 4200, true},
        {0, 0, NAN, true},      {0, 0, 1e300, true},
    };
    for (const auto [low, high, target, refused] : cases) {
        mot_low[PHI] = low;
        mot_high[PHI] = high;
        angle_set targets{0, 0, target};
        EXPECT_EQ(soft_limits(targets), refused) << low << ' ' << high << ' ' << target;
    }
}

// The way counts, not only its end: 260 plus 110 is 370, or 10, which lies inside 0 to 270, but
// the motor would cross 270. A start outside the window may move back in, as from 300 to 200.
TEST(Limits, AWayMayEndOnALimitButNotPassIt) {
    const struct {
        double low, high, from, delta;
        Way way;
    } cases[] = {
        {-10, 100, 50, -60, Way::free},
        {-10, 100, 50, -60.0001, Way::passes_limit},
        {0, 270, 260, 110, Way::passes_limit},
        {0, 270, 260, -250, Way::free},
        {0, 270, 10, 1e12, Way::passes_limit},
        {0, 270, 300, -100, Way::free},
        // Sent to 0.0002, the motor stands on the nearest step, just outside.
        {0.0002, 350, 0, -15, Way::passes_limit},
    };
    for (const auto [low, high, from, delta, way] : cases) {
        mot_low[TH] = low;
        mot_high[TH] = high;
        EXPECT_EQ(move_check(TH, from, delta), way) << from << ' ' << delta;
    }
    // Takes the last case's window off TH, so that it does not carry over into other tests.
    mot_low[TH] = mot_high[TH] = 0;
    EXPECT_EQ(move_check(MCR, 0, -5), Way::inhibited);
    EXPECT_EQ(move_check(MCR, 0, 0.0003), Way::free);
}

// The second argument is the excluded upper end of a full turn, so 180 folds to -180. Adding 360
// to -1e-20 would round to 360 itself, hence the 0. Subtracting turns one by one would never
// change 1e300.
TEST(Angles, FoldingEndsAtOnceForAnySize) {
    EXPECT_EQ(mod_angle(-1e-20, 360), 0);
    EXPECT_EQ(mod_angle(180, 180), -180);
    EXPECT_LT(std::abs(mod_angle(1e300, 180)), 181);
}

TEST(Spacing, TailPointsLieThreeStepsApart) {
    npts = 10;
    const auto offsets = [](Spacing spacing) {
        std::vector<int> all(npts);
        for (int i = 0; i < npts; ++i) all[i] = spacing.offset(i);
        return all;
    };
    EXPECT_THAT(offsets({2}), testing::ElementsAre(0, 3, 6, 7, 8, 9, 10, 11, 14, 17));
    // Five tail steps at each end need ten, but ten points have nine. The middle step belongs to
    // both tails and is widened twice: 1 + 2 + 2 = 5, from 12 to 17.
    EXPECT_THAT(offsets({5}), testing::ElementsAre(0, 3, 6, 9, 12, 17, 20, 23, 26, 29));
}

// A malformed text still yields the number it begins with. nan and 0x10 give 0, where strtod would
// take both whole.
TEST(Numbers, FormAndLeadingPart) {
    const struct {
        const char* text;
        bool well_formed;
        double value;
    } cases[] = {{"-1.5e-2", true, -0.015}, {"+.5", true, 0.5}, {"1.2.3", false, 1.2},
                 {"12x", false, 12},        {"1e", false, 1},   {"nan", false, 0},
                 {"0x10", false, 0}};
    for (const auto [text, well_formed, value] : cases) {
        EXPECT_EQ(num_check(text, false) == 0, well_formed) << text;
        EXPECT_EQ(leading_real(text), value) << text;
    }
}

// A range may count down, 65537 is held at 32767 instead of wrapping to 1, and 999 repeats stop at
// 100 entries. A group without a repeat count is an error, but the entries before it stay in the
// list.
TEST(ListGrammar, RangesGroupsAndErrors) {
    const struct {
        std::string_view text;
        bool understood;
        std::vector<int> entries;
    } cases[] = {
        {"5 10 4-2 (5 15)*2", true, {5, 10, 4, 3, 2, 5, 15, 5, 15}},
        {"((1)*2 2)*2", true, {1, 1, 2, 1, 1, 2}},
        {"65537", true, {32767}},
        {"(7)*999", true, std::vector(100, 7)},
        {"1 (2 3)", false, {1}},
        {"(2)*x", false, {}},
    };
    for (auto [text, understood, entries] : cases) {
        SCOPED_TRACE(text);
        EntryList list;
        EXPECT_EQ(sc(list, text), understood);
        EXPECT_EQ(std::vector<int>(list.entries.begin(), list.entries.begin() + list.count),
                  entries);
    }
}

}  // namespace
}  // namespace mirvo::test
