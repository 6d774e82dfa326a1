// The commands that calculate and that drive, judged by where the motors end up.
#include "rig/lab.h"
#include "rig/rehearsal.h"

namespace mirvo::test {
namespace {

using Moves = Lab;

TEST_F(Moves, EachCommandEndsWhereItShould) {
    const struct {
        const char* lines;
        Row circles;
    } cases[] = {
        {"pl 9 9\nmv 10 5", {10, 5, 0, 0}},
        {"minh th on\nmv 10 20 -30", {10, 0, 20, -30}},
        {"gmv 1 2 3 4\nan 7 8", {7, 8, 3, 4}},
        {"frz o 3\ntt 40", {40, 23, 0, 0}},
        {"mot chi 10\ndmot 4 -1.5", {0, 0, 0, 8.5}},
        {"minh 1 on\nmot 1 5\nn\nmot 1 6\ny\ntt 20", {6, 10, 0, 0}},
        {"mot 1 5 0 x\n\nmot 1 9 0 x", {5, 0, 0, 0}},
        {"tw 0 0.1\nppp\nnq", {0.2, 0.1, 0, 0}},
        {"pr 3 45\ndmot 3 1", {0, 0, 46, 0}},
        {"gor 2", {69.1895, 34.5948, 90, 0}},
        {"wv = 1\ngor 2", {0, 0, 0, 0}},
        {"pl 5 6\npbr 0 4 0", {69.1895, 34.5948, 5, 6}},
        {"br 9 0 0", {0, 0, 0, 0}},
        {"lm rel 0 20\ntt 50", {0, 0, 0, 0}},
        {"mz 1 0 0 0 0 1\nfrz 2\nbr 0 0 4", {69.1895, 34.5948, 90, 90}},
        {"trans 0 1 0 -1 0 0 0 0 1\nbr 0 -4 0", {69.1895, 34.5948, 0, 0}},
        {"trans 0 1 0 -1 0 0 0 0 1\nutran\nsor 1 2\ngor 1\nbr 4 0 0", {69.1895, 34.5948, 0, 0}},
    };
    for (const auto& [lines, expected] : cases) {
        start_afresh();
        run(lines + std::string("\n"));
        EXPECT_THAT(circles(), Near(expected)) << lines;
    }
}

// The simulator has its own geometry, so this checks ours from outside.
TEST_F(Moves, EveryModeLandsOnTheCrystalsPeak) {
    for (const std::string mode :
         {"frz o 0", "frz o 5", "frz p 20", "frz c 90", "frz c -90", "frz a", "dv 1 0 0"}) {
        const std::vector<Row> rows =
            rows_of(run(mode + "\nbr 1 1 1 100000\nbr 1.1 1 1 100000\n").out);
        ASSERT_THAT(rows, SizeIs(2)) << mode;
        EXPECT_GT(rows[0][col::cts], 20000) << mode;
        EXPECT_LT(rows[1][col::cts], 50) << mode;
    }
}

TEST_F(Moves, AnInterruptPutsALiftedInhibitBack) {
    const Result result = rehearse(home, "mot 6 10\ny\nmot 6 10\nn\n", interrupt_at(8, 5, 17));
    EXPECT_EQ(occurrences(result.out, "Move anyway?"), 2);
}

// After a limit switch the tweak goes on: its keys are never run as commands, and only a key that
// would drive further into the switch is refused.
TEST_F(Moves, ATweakGoesOnAfterALimitSwitch) {
    simulate("switch = 8 4 -4000 1000\n");  // CHI at 0.5 degrees
    for (const char* way : {"", "<"}) {
        SCOPED_TRACE(way);
        start_afresh();
        const Result result = run(way + std::string("tw chi 0.2\npppp\np\nn\nx\n"));
        EXPECT_THAT(result.out, HasSubstr("LIMIT!! motor 4, CHI"));
        EXPECT_EQ(occurrences(result.out, "TW: CHI is at a limit switch: no further that way"), 2);
        EXPECT_THAT(result.out, Not(HasSubstr("not found")));
        EXPECT_THAT(result.out, Not(HasSubstr("REC:")));
        EXPECT_THAT(circles(), Near({0, 0, 0, 0.3}));
    }
}

// A key that the limits refuse changes nothing: the next key starts from where the motor stands,
// and the zone never takes a target where the motor has not been.
TEST_F(Moves, ATweakKeyThatTheLimitsRefuseChangesNothing) {
    const std::string tweak = "lm chi -1 0.3\ntw chi 0.2\n";
    for (const char* way : {"", "<"}) {
        SCOPED_TRACE(way);
        start_afresh();
        // From 0.2, where the first key took CHI, the last goes back to 0.
        const Result result = run(way + tweak + "p\np\np\nn\nx\n");
        EXPECT_EQ(occurrences(result.out, "CHI   out of limits"), 2);
        EXPECT_THAT(circles(), Near({0, 0, 0, 0}));
        // With PHI and CHI frozen, a reflection is calculated at the zone's CHI.
        start_afresh();
        EXPECT_NEAR(rows_of(run(way + tweak + "pp\nx\nfrz 2\nca 4 0 0\n").out).back().back(), 0.2,
                    0.0006);
    }
}

TEST_F(Moves, Answers) {
    expect_exchanges({
        {"ca 9 0 0", "999.0000  999.0000  999.0000  999.0000"},
        {"mod 180\nci 69.1895 34.59475 270 0", "-4.0000    0.0000   69.1895   34.5947  -90.0000"},
        {"ci 180 0", "CI:\a TTH?"},
        {"cz 1 0 0 2 0 0", "ZONE: Cross Product = 0"},
        {"frz 5", "not recognized, set to OMEGA = 0"},
        {"or 2 0 4 0 69 0 0 0\nwh", "Invalid orientation matrix"},
        {"om\nrl", "DIR:   5.43102    5.43102    5.43102"},
        {"minh mcr off\nmds = 2\nmme 8\nefix = 0\nwh", "Energy = 8.00"},
        {"minh mcr off\nmme 0.5", "cannot reach", "999"},
        {"wv1 = 0.001\ncal 100", "CAL: wv reset to 4.17528"},
        {"mot 20 1", "MOT: M# = -9999 (arg=20)?"},
        {"nmot = 9\nlook",
         "mot8   \n   0.0000   0.0000   0.0000   0.0000   0.0000   0.0000   0.0000   0.0000\n  "
         "mot9"},
    });
}

}  // namespace
}  // namespace mirvo::test
