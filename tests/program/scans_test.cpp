// The scans: their points, their peaks, their failures, and how they go on after an interrupt.
#include <algorithm>
#include <numeric>
#include <random>

#include "rig/lab.h"
#include "rig/rehearsal.h"

namespace mirvo::test {
namespace {

using Scans = Lab;

// TH at which the default crystal's 4 0 0 reflects: it is mounted 0.08 degrees off.
constexpr double true_theta = 34.675;

TEST_F(Scans, EachVisitsItsPoints) {
    const struct {
        const char* lines;
        const char* scan_line;
        std::size_t column;
        Row values;
    } cases[] = {
        {"asc 10 5 0 0 1 0.5 0 0 3 100 7", "A7", col::tth, {10, 11, 12}},
        {"rsc 4 0 0 0 0.2 3 100", "R0", col::th, {34.4948, 34.5948, 34.6948}},
        {"fbkg = 0.4\nrsc 4 0 0 chi 1 5 100", "R4", col::chi, {-4, -1, 0, 1, 4}},
        {"rsc 4 0 0 K 0.01 4 100", "I2", col::k, {-0.02, -0.01, 0, 0.01}},
        {"isc 1 1 1 0 0 0.5 3 100", "I0", col::l, {1, 1.5, 2}},
        {"dv 0 1 0\njsc 0 0 2 0 0 0.01 3 100 5", "I5", col::l, {1.99, 2, 2.01}},
        {"tt 20\nlup th 0.02 4 100", "L2", col::th, {9.97, 9.99, 10.01, 10.03}},
        {"mset 2 TH 8 2 0.1 9000 0.1 500 -9 250 2000 0\ntt 20\nlup 2 1 2 100",
         "L2",
         col::th,
         {10.5, 9.5}},
        {"msc 2 phi 359 1 chi 0 -1 3 100", "M2", col::phi, {359, 0, 1}},
        {"vsc 4 0 0 wv 4 0.5 2 100", "V0", 1 + col::tth, {70.6837, 61.8854}},
        {"nfpk = 10\nvlup 4 0 0 nfpk 1 4 100", "V0", 0, {9, 10, 11, 12}},
        {"pow 20 1 0 2 3 1", "p0", col::th, {0, 2, 0}},
        {"pow 20 1 7 2 2 1", "p0", col::th, {9, 11.5}},
        {"pow 20 1 2 2 2 1", "p0", col::tim, {2000, 2000}},
        {"pov 20 10 3 1 2 0.1 0.1 0 0", "p0", col::tim, {2100, 3103}},
    };
    for (const auto& [lines, scan_line, index, values] : cases) {
        for (const bool as_file : {false, true}) {
            SCOPED_TRACE(lines);
            start_afresh();
            run((as_file ? "<" : "") + std::string(lines) + '\n');
            const std::string file = home.data(first_run);
            EXPECT_THAT(file, HasSubstr("# 101, " + std::string(scan_line) + " Scan"));
            EXPECT_THAT(column(rows_of(file.substr(0, file.find("Sum"))), index),
                        Near(values, index == col::tim ? 8 : 0.0006));
        }
    }
}

TEST_F(Scans, DataFileToTheByte) {
    run("form h k l mon tth th phi chi\ntitle\n\nat 300 K\nct_ch = 0\nasc 20 10 0 0 1 0.5 0 0 2 "
        "1000\n");
    std::string file = home.data(first_run);
    const std::size_t space = file.find("with ") + 5;
    file.replace(space, file.find(" free") - space, "*");
    EXPECT_EQ(file,
              "\n"
              "         A          B          C      ALFA   BETA   GAMMA\n"
              "REC:   1.15691    1.15691    1.15691  90.00  90.00  90.00  \n"
              "DIR:   5.43102    5.43102    5.43102  90.00  90.00  90.00  \n"
              "         H     K     L     TTH      OM       PHI      CHI      CTS     MON\n"
              "OR 1 =  4.0,  0.0,  0.0  69.1895   0.0000   0.0000   0.0000       0  0.0e+00\n"
              "OR 2 =  0.0,  4.0,  0.0  69.1895   0.0000  90.0000   0.0000       0  0.0e+00\n"
              "Two Pi/Lambda = 4.075280, Energy = 8.041750 keV (E FIXED)\n"
              "\n"
              "Data File = c:\\data\\r0\\scan.101 with * free bytes\n"
              "> asc 20 10 0 0 1 0.5 0 0 2 1000\n"
              "> Simulated silicon  at 300 K\n"
              "# 101, A0 Scan (No. 0),  Monitor = 1.0e+03, Sat Jan  1 12:00:00 2000  \n"
              "    H        K        L       MON      TTH      TH       PHI      CHI   \n"
              "   1.2234   0.0000   0.0000     1000  20.0000  10.0000   0.0000   0.0000\n"
              "   1.2839   0.0000   0.0000     1000  21.0000  10.5000   0.0000   0.0000\n"
              "Sum = 2000; Moment = 1.500\n");
}

TEST_F(Scans, PeaksAreFound) {
    for (const std::string lines : {
             "lup th 0.03 21 10000",
             "fbkg = 0.6\nlup th 0.08 21 10000",
             "fpk th 0.05 10000 13",
             "rsc 4 0 0 th 0.03 21 10000\nmpk",
             "msc 1 th 34.4 0.03 21 10000\nmpk",
             "intg 4 -0.1 0.1 0.5 1\nlup th 0.03 21 1000\niflag = 0",

         }) {
        std::filesystem::remove_all(home.path("c"));
        run("br 4 0 0\n" + lines + '\n');
        EXPECT_NEAR(circles()[1], true_theta, 0.005) << lines;
    }
}

TEST_F(Scans, VariableLineUpFindsTheTrueWaveVector) {
    const Result result = run("wv = 4.078\nvlup 4 0 0 wv 0.0015 21 10000\nwv =\n");
    EXPECT_NEAR(number_after(result.out, "wv = "), 4.07528, 0.0002);
}

TEST_F(Scans, FindPeakWorksAcross180AndGoesBackWithoutCounts) {
    run("br -4 0 0\nfpk phi 0.05 10000 13\n");
    EXPECT_NEAR(circles()[2], 180.08, 0.005);
    run("fpk phi 1 0\n");
    EXPECT_NEAR(circles()[2], 180.08, 0.005);
    EXPECT_THAT(rows_of(run("lm phi 179 181\nfpk phi 0.5 1000\n").out), SizeIs(4 + 1));
}

// A monitor preset of 0 counts nothing, as with the beam off.
TEST_F(Scans, NothingGoesToAPeakThatWasNeverMeasured) {
    const char* back_to_old_wv =
        "VLUP: No peak counted, wv back at its old value\a\nwv = 4.081000, wv set to 4.078000\n";
    const struct {
        const char* lines;
        const char* says;
        Row circles;  // none: the motors are not the point
    } cases[] = {
        {"tt 20\nmpk", "MPK: No peak measured, nothing moved", {20, 10, 0, 0}},
        {"asc 10 5 0 0 1 0.5 0 0 3 0\nmpk", "MPK: No peak measured", {12, 6, 0, 0}},
        {"asc 10 5 0 0 1 0.5 0 0 3 0\nppk", "PPK: No peak measured", {12, 6, 0, 0}},
        {"<asc 10 5 0 0 1 0.5 0 0 3 0\nmpk", "MPK: No peak measured", {12, 6, 0, 0}},
        {"tt 20\nlup th 0.02 5 0", "LUP: No peak counted, back where it began", {20, 10, 0, 0}},
        {"tt 20\nfpk th 0.02 0 5", "FPK: No peak counted, back where it began", {20, 10, 0, 0}},
        {"<tt 20\nlup 0 0.02 4 0\nmpk", "back where it began\a\n", {20, 10, 0, 0}},
        {"wv = 4.078\nvlup 4 0 0 wv 0.0015 5 0", back_to_old_wv, {}},
        {"<wv = 4.078\nvlup 4 0 0 wv 0.0015 5 0", back_to_old_wv, {}},
        // Reflection 1 keeps its angles, and the orientation matrix with them.
        {"pkup 1 -th 0.04 5 0\ntt 0\ngor 1",
         "PKUP: No peak counted, reflection 1 not stored\a\nScan Execution Aborted",
         {69.1895, 34.5948, 0, 0}},
    };
    for (const auto& [lines, says, expected] : cases) {
        SCOPED_TRACE(lines);
        start_afresh();
        EXPECT_THAT(run(lines + std::string("\n")).out, HasSubstr(says));
        if (!expected.empty()) {
            EXPECT_THAT(circles(), Near(expected));
        }
    }
    // But a peak that was measured stays, also when a list's checking pass has gone over scans
    // that use its place for their points.
    for (const char* scan : {"rsc 4 0 0 h 0.01 3 100", "vlup 4 0 0 wv 0.001 3 100"}) {
        SCOPED_TRACE(scan);
        start_afresh();
        const Result result = run("asc 69.1 34.55 0 0 0.02 0.01 0 0 10 1000\nds\n1\nmpk\n\n" +
                                  std::string(scan) + "\n.\nsc 1 2\n");
        EXPECT_THAT(result.out, HasSubstr("\nMPK :\n"));
        EXPECT_THAT(result.out, Not(HasSubstr("No peak measured")));
    }
}

// The step of 0 lets the scans pass an inhibited motor, which stays where it is.
TEST_F(Scans, RecordsShowAnInhibitedMotorWhereItStands) {
    const struct {
        const char* lines;
        std::size_t column;
        Row values;
    } cases[] = {
        {"minh chi 1\nasc 10 5 0 20 0.1 0.05 0 0 2 100", col::chi, {0, 0}},
        // H K L follow from where CHI stands, not from where it was asked to go.
        {"minh chi 1\nasc 10 5 0 20 0.1 0.05 0 0 2 100", col::l, {0, 0}},
        {"minh chi 1\nmsc 2 th 5 0.05 chi 20 0 2 100", col::chi, {0, 0}},
        {"mot chi 5\nminh chi 1\nisc 4 0 0 0.001 0 0 2 100", col::chi, {5, 5}},
        {"mot chi 5\nminh chi 1\nvsc 4 0 0 wv 4.07 0.001 2 100", 1 + col::chi, {5, 5}},
        {"tt 30\nminh tth 1\npow 20 0 0 2 2 1", col::tth, {30, 30}},
        // Where the path's H K L would want PHI at 45, the records give those of PHI at 0.
        {"minh phi 1\nisc 1.9 1.9 0 0.1 0.1 0 3 100", col::k, {0, 0, 0}},
        {"minh phi 1\nasc 0 0 0 0 0 0 0 0 1 100\nbr 2 2 0 100", col::k, {0, 0}},
    };
    for (const auto& [lines, index, values] : cases) {
        for (const bool as_file : {false, true}) {
            SCOPED_TRACE(lines);
            start_afresh();
            run((as_file ? "<" : "") + std::string(lines) + '\n');
            EXPECT_THAT(column(records(), index), Near(values)) << as_file;
        }
    }
    // Nor does the peak of a scan put the motor elsewhere.
    start_afresh();
    run("minh chi 1\nasc 69.19 34.59 0 20 0.02 0.01 0 0 5 1000\nppk x\n");
    EXPECT_NEAR(records().back().at(3), 0, 0.0001);
}

TEST_F(Scans, PeakUpFindsACrystalThatIsMountedOff) {
    // Turned by 0.2 degrees about the PHI axis.
    home.write("sim.conf", "ub = 1.156900 -0.004038 0  0.004038 1.156900 0  0 0 1.156907\n");
    const Result result = run(
        "pkup 0 -th 0.04 -0 0 -chi 0.04 21 10000\nca 4 4 0\nenq = 1\nasc 0 0 0 0 0 0 0 0 0 0\n");
    EXPECT_NEAR(rows_of(result.out).back().at(5), 45.2, 0.02);
    EXPECT_THAT(home.data(first_run + 3), HasSubstr("> lup 4 0.040000 21 10000.000000\n"));
    EXPECT_THAT(result.out, HasSubstr("New title?"));
}

TEST_F(Scans, PowderShowsItsRingAndWaitsOutABeamLoss) {
    home.write("sim.conf", "sample = powder\npreset_input = clock\nbeam_off = 6 200\n");
    const Result result = run("pow 27.96 0.1 1 1 11 2\n");
    EXPECT_EQ(occurrences(result.out, "BEAM OFF."), 1);
    EXPECT_THAT(result.out, HasSubstr("WAITING.  MON = 0\n"));
    const Row counts = column(records(), col::cts);
    ASSERT_THAT(counts, SizeIs(11));
    EXPECT_EQ(std::ranges::max_element(counts) - counts.begin(), 5);
    EXPECT_GT(counts[5], 20 * counts[0]);
    EXPECT_GT(std::ranges::min(counts), 15);
}

TEST_F(Scans, ACommandFileGoesOnAfterAScanThatWasCutShort) {
    // TTH meets a limit switch at 22 degrees, on the way to the third point.
    home.write("sim.conf", "switch = 8 1 -100000 44000\n");
    const std::pair<std::string, const char*> cases[] = {
        {"asc 20 10 0 0 1 0 0 0 5 100", "TTH\nAS scan aborted- Mvmt error\n"},
        {"pow 20 1 1 1 5 1", "TTH\nPOWscan aborted- Mvmt error\n"},
        {"pov 20 1 1 1 5 1 0 0 0", "TTH\nPOWscan aborted- Mvmt error\n"},
    };
    for (const auto& [scan, complaint] : cases) {
        SCOPED_TRACE(scan);
        start_afresh();
        const Result result = run_as_file(scan + "\nti = 7\n");
        EXPECT_THAT(result.out, HasSubstr(complaint));
        EXPECT_THAT(result.out, HasSubstr("ti set to 7"));
    }
    start_afresh();
    home.write("commands", "pow 20 1 1 1 5 1\nti = 7\n");
    const Result result = rehearse(home, no_questions + "ex commands\n", interrupt_at(8, 0, 16, 2));
    EXPECT_THAT(result.out, HasSubstr("INTERRUPT"));
    EXPECT_THAT(result.out, HasSubstr("ti set to 7"));
}

// What follows a scan or a search that failed, or was cut short, in a command file is only
// checked: nothing drives, and no reflection is stored.
TEST_F(Scans, HoweverAScanEndsBadlyACommandFileOnlyChecksTheRest) {
    const std::string powder = "sample = powder\npreset_input = clock\n";
    const std::string rest = "\nmv 10 5 0 0\nor 3 1 1 1\n";
    const struct {
        std::string settings;
        std::string scan;
        const char* says;
    } cases[] = {
        // The speed of the third point is not usable.
        {powder, "pov 40 0.25 3 1 4 13122 -648 8 0", "problem with th_slew = -20000."},
        {powder, "pov 20 1 1 2 3 0.1 0 0 0", "problem with th_slew = 0."},
        {powder, "pow 20 1 1 2 3 0.1", "problem with th_slew = 0."},
        {"switch = 8 2 -100000 200\n", "fpk th 0.1 100 11", "LIMIT!! motor 2, TH"},
        {"", "minh th 1\nfpk th 0.1 100 11", "FPK: motor inhibit set"},
        {"", "jsc 9 0 0 0 0 0.01 3 100", "Not in diffraction plane\nScan Execution Aborted"},
        {"", "vlup 4 0 0 as 2 3 100", "VLUP: assign error"},
        // It would have stored the reflections that the rest goes on with.
        {"", "pkup 1 -th 0.04 5 1000", "PKUP: No 'pkup' cmd during EXEC\n\a"},
        // A scan that makes a list of its own after a failure does not start the file afresh.
        {"", "rsc 9 0 0 th 0.1 3 100\njsc 1 0 0 0.1 0 0 3 100", "Scan Execution Aborted"},
        // Nor does a command that is given up after a failure.
        {"", "rsc 9 0 0 th 0.1 3 100\nmv 1O 5 0 0", "FORMAT? 1O"},
        {"", "rsc 9 0 0 th 0.1 3 100\nlup th 0.1 40000 100", "between -32768 and 32767"},
        {"", "rsc 9 0 0 th 0.1 3 100\nti = ti +", "INTERRUPT"},
    };
    for (const auto& [settings, scan, says] : cases) {
        SCOPED_TRACE(scan);
        start_afresh();
        home.write("sim.conf", settings);
        const Result result = run_as_file(scan + rest);
        EXPECT_THAT(result.out, HasSubstr(says));
        EXPECT_THAT(result.out, Not(HasSubstr("OR[3]")));
        EXPECT_THAT(circles(), Not(Near({10, 5, 0, 0})));
    }
    // Ctrl-C in a search, and in the drive to a line-up's peak, the last move of TH.
    for (const std::string scan : {"fpk th 0.1 100 11", "tt 20\nlup th 0.02 3 100"}) {
        SCOPED_TRACE(scan);
        start_afresh();
        simulate();
        run_as_file(scan + '\n');
        const int moves = static_cast<int>(steps(2).size()) - (scan.starts_with("fpk") ? 6 : 1);
        start_afresh();
        home.write("commands", scan + rest);
        const Result result =
            rehearse(home, no_questions + "ex commands\n", interrupt_at(8, 1, 16, moves));
        EXPECT_THAT(result.out, HasSubstr("INTERRUPT"));
        EXPECT_THAT(result.out, Not(HasSubstr("OR[3]")));
    }
    // And in the checking pass of a scan that the file has made a list of: the positions are
    // latched at the start, and then for the list.
    start_afresh();
    home.write("commands", "jsc 1 0 0 0.1 0 0 3 100" + rest);
    const Result result = rehearse(home, no_questions + "ex commands\n", interrupt_at(8, 0, 25, 2));
    EXPECT_THAT(result.out, HasSubstr("1 Checking  No. 0:  jsc 1 0 0 0.1 0 0 3 100\n\nINTERRUPT"));
    EXPECT_THAT(result.out, Not(HasSubstr("OR[3]")));
}

// Were they checked from the set that an earlier list left, TH would be within its limits.
TEST_F(Scans, AFailedCommandFileChecksFromWhereTheMotorsWereLastSeen) {
    home.write("commands", "lup 9 0.1 3 100\ndmot th 0.5\n");
    const Result result = run("mv 0 0.9 0 0\nlm th -1 1\nex commands\n");
    EXPECT_THAT(result.out, HasSubstr("LUP: M# = 8?\a\n\aTH   out of limits\n"));
}

// A move that was only checked in a failed file set the zone angles for nothing.
TEST_F(Scans, AFailedCommandFileGivesTheZoneAnglesBackWhenItEnds) {
    home.write("commands", "rsc 9 0 0 th 0.1 3 100\npl 30 40\n");
    const Result result = run("ex commands\nci 20 10\n");
    EXPECT_THAT(result.out, HasSubstr("   20.0000   10.0000    0.0000    0.0000\n"));
}

// A failure at the prompt is not a command file's: a scan typed behind it is checked and run.
TEST_F(Scans, AScanTypedBehindAFailureRunsAsAList) {
    const std::string scan = "asc 0 0 0 0 0 0 0 0 3 100";
    for (const std::string failure :
         {"lup 9 0.1 3 100", "pkup 1 -zz 0.1 3 100", "vsc zz 0 1 3 100"}) {
        SCOPED_TRACE(failure);
        start_afresh();
        const Result result = run(failure + "; " + scan + "\n");
        EXPECT_THAT(result.out, HasSubstr("1 Executing No. 0:  " + scan));
        EXPECT_THAT(result.out, HasSubstr("Scan Execution Done"));
        EXPECT_THAT(records(), SizeIs(3));
    }
    // Nor does a command file's failure outlast it.
    start_afresh();
    home.write("commands", "lup 9 0.1 3 100\n");
    const Result result = run("ex commands\n" + scan + "\n");
    EXPECT_THAT(result.out, HasSubstr("Scan Execution Done"));
    EXPECT_THAT(records(), SizeIs(3));
}

// A command file is read from the line after the one that named it, so what fails on the rest of
// that line fails that line, typed or read from another file, and the file still drives.
TEST_F(Scans, AFailureBehindExIsNotTheFilesOwn) {
    const std::string powder = "sample = powder\npreset_input = clock\n";
    const struct {
        std::string settings;
        std::string before;
        std::string failure;
    } cases[] = {
        {"", "", "lup 9 0.1 3 100"},
        {"", "", "sc 1"},
        {"", "", "pkup 1 -xyz 0.1 3 100"},
        {"", "minh chi 1\n", "fpk chi 0.1 100 11"},
        {powder, "", "pov 20 1 1 2 3 0.1 0 0 0"},
        {"", "", "vlup 4 0 0 as 2 3 100"},
    };
    for (const auto& [settings, before, failure] : cases) {
        for (const bool in_a_file : {false, true}) {
            SCOPED_TRACE(failure + (in_a_file ? " in a file" : ""));
            start_afresh();
            home.write("sim.conf", settings);
            home.write("commands", "mv 0 0 5 0\n");
            const std::string line = "ex commands; " + failure + '\n';
            home.write("outer", line);
            run(before + (in_a_file ? "ex outer\n" : line) + "minh chi 0\n");
            EXPECT_THAT(circles(), Near({0, 0, 5, 0}));
        }
    }
    // Nor is a scan of the other file that Ctrl-C cuts short.
    start_afresh();
    home.write("commands", "mv 0 0 5 0\n");
    home.write("outer", "ex commands; lup th 0.02 3 100\n");
    const Result result = rehearse(home, no_questions + "ex outer\n", interrupt_at(8, 1, 16));
    EXPECT_THAT(result.out, HasSubstr("INTERRUPT"));
    EXPECT_THAT(circles(), Near({0, 0, 5, 0}));
}

// A list names no file, and the file or script that its line named waits for the list to end:
// then it runs, as it would when named on the next line.
TEST_F(Scans, AFileThatAListNamesIsRefusedAndTheOneThatWaitsRuns) {
    const struct {
        std::string before;
        std::string after;
        const char* refusal;
    } cases[] = {
        {"ds\n1\nex elsewhere\n.\n", "sc 1", "EXEC: No 'exec' allowed now"},
        {"ds\n1\nct 5; ex elsewhere\n.\n", "sc 1", "EXEC: No 'exec' allowed now"},
        {"ds\n1\nslot\n.\n", "sc 1", "SLOTS: Not allowed in a scan list"},
        {"ds\n1\nrest elsewhere\n.\n", "sc 1", "RESTART: Not allowed in a scan list"},
        {"", "asc 0 0 0 0 0 0 0 0 1 100; ex elsewhere", "EXEC: No 'exec' allowed now"},
    };
    // A script that waits sets the limits, and they are saved where the program ends.
    const std::pair<std::string, std::string> waiting_lines[] = {
        {"ex commands", ""}, {"slot", "c/mirvo/mrv_vars."}, {"rest foo", "foo"}};
    for (const auto& [before, after, refusal] : cases) {
        for (const auto& [waiting, saved] : waiting_lines) {
            SCOPED_TRACE(waiting + "; " + after);
            start_afresh();
            lay_down();
            home.write("commands", "mv 0 0 5 0\n");
            home.write("c/mirvo/mrv_init.", "lm 1 -5 55\n");
            home.write("foo", "end\n");
            const Result result = run(before + waiting + "; " + after + '\n');
            EXPECT_THAT(result.out, HasSubstr(refusal));
            EXPECT_THAT(result.out, HasSubstr("Scan Execution Aborted"));
            // A refusal at the prompt is no line of a replay.
            EXPECT_THAT(result.err, Not(HasSubstr("Line ")));
            if (saved.empty()) {
                EXPECT_THAT(circles(), Near({0, 0, 5, 0}));
            } else {
                EXPECT_THAT(home.read(saved), HasSubstr("lm 1 -5.000000 55.000000"));
            }
        }
    }
}

// Typed at the prompt, they are no list, and the rest of the line is not theirs.
TEST_F(Scans, ARefusedPowderScanOrFindPeakAtThePromptLeavesTheRestOfTheLine) {
    for (const std::string line :
         {"pov 20 1 1 2 3 0.1 0 0 0; mv 10 5 0 0", "pow 20 1 1 2 3 0.1; mv 10 5 0 0",
          "minh th 1\nfpk th 0.1 100 11; minh th 0; mv 10 5 0 0"}) {
        SCOPED_TRACE(line);
        start_afresh();
        home.write("sim.conf", "sample = powder\npreset_input = clock\n");
        run(line + '\n');
        EXPECT_THAT(circles(), Near({10, 5, 0, 0}));
    }
}

TEST_F(Scans, AFailureIsNeverDone) {
    const std::string done = "Execution Done";
    const std::string aborted = "Scan Execution Aborted";
    expect_exchanges({
        {"lm tth 0 12.5\nasc 10 5 0 0 1 0 0 0 3 100", "ASCAN: Angles out of Limits\n" + aborted,
         "Executing"},
        {"minh phi on\nisc 1 0 0 0 0.1 0 3 100", "ISCAN: Motor inhibit error\n" + aborted},
        {"rsc 9 0 0 th 0.1 3 100", "RSCAN: Not in diffraction plane\n" + aborted},
        {"msc 1 mcr 0 1 3 100", "MSCAN: motor = MCR inhibited\n\a" + aborted},
        {"frz o 20\nisc 1 0 2 -1 0 0 3 100", "ISCAN: 'mv' error\n" + aborted},
        {"vsc 4 0 0 wv 3 -1 2 100\nppk",
         "VSCAN: 'mv' error\nwv = 2.000000, wv set to 4.075280\n" + aborted, "999.0"},
        {"vlup 4 0 0 as 2 3 100", "VLUP: assign error", "Executing"},
        {"vsc 4 0 0 no_such 1 1 3 100", "Invalid variable name, flag=0", done},
        {"ds\n1\npow 20 1 1 2 3 0.1\n.\nsc 1", "problem with th_slew = 0.\n" + aborted},
        {"lm tth 0 21\npow 20 1 1 2 3 1", "Angles out of Limits\n" + aborted},
        {"ds\n1\nlm 1 0 10; tt 50\n.\nsc 1", aborted, done},
        {"ds\n1\ntt 20\nbr 9 0 0\n.\nsc 1-2\nwh", aborted, "20.0000"},
        {"sc 7", "Scan 7 is undefined", done},
        {"lup nothing 1 3 100\ntt 20\nwh", "20.0000  10.0000"},
        {"<lup nothing 1 3 100\ntt 20\nv", "LUP: M# = -9999?", "Version"},
        {"asc 0 0 0 0 0 0 0 0 1 1\nco", "CO: No command list to execute."},
    });
}

TEST_F(Scans, ARecordShowsTheHKLWhereTheCrystalStands) {
    // With PHI and CHI kept at 0, 2-theta and theta of 0 4 0 are those of 4 0 0.
    for (const std::string file : {"", "<"}) {
        start_afresh();
        run(file + "asc 0 0 0 0 0 0 0 0 1 100\npbr 0 4 0 100\n");
        Row hkl = records().back();
        hkl.resize(3);
        EXPECT_THAT(hkl, Near({4, 0, 0})) << file;
    }
}

TEST_F(Scans, AFindPeakThatCountedNothingShowsNoMoment) {
    const Result result = run("tt 20\nfpk th 0.02 0 5\n");
    EXPECT_THAT(result.out, HasSubstr("FPK: No peak counted"));
    EXPECT_THAT(result.out, Not(HasSubstr("Calc. moment")));
}

TEST_F(Scans, ATypedScanRunsOnlyItsOwnPartOfTheLineAgain) {
    run("dmot phi 1; msc 1 th 1 1 2 100; dmot phi 2\n");
    EXPECT_THAT(circles(), Near({0, 2, 3, 0}));
    // Here the first scan makes a list, which the second must not start over.
    std::filesystem::remove_all(home.path("c"));
    run_as_file("jsc 1 0 0 0.1 0 0 2 100; asc 9 8 7 6 0 0 0 0 1 100\n");
    EXPECT_THAT(circles(), Near({9, 8, 7, 6}));
}

TEST_F(Scans, AScannedVariableComesBackWhole) {
    const Result result =
        rehearse(home, no_questions + "wv = 4.0000004\nvsc 4 0 0 wv 4.1 0.1 5 100\nti = wv * 1e7\n",
                 interrupt_at(9, 15, 8, 4));
    EXPECT_EQ(number_after(result.out, "ti set to"), 40000004);
}

// The records of a file, without the counts and times, which differ from one try to the next.
std::vector<Row> places(const std::string& file) {
    std::vector<Row> rows = rows_of(file.substr(0, file.find("Sum")));
    for (Row& row : rows) row.erase(row.begin() + col::tim, row.end() - 4);
    return rows;
}

TEST_F(Scans, WhereverCtrlCLandsEachPointIsRecordedOnce) {
    for (const std::string scan : {
             "asc 69 34.5 0 0 0.02 0.01 0 0 20 1000; dmot phi 1; msc 1 th 34 0.05 20 1000",
             "br 4 0 0\nlup th 0.03 20 70000",
             "isc 3.99 0 0 0.001 0 0 20 1000",
             "vsc 4 0 0 wv 4.07 0.001 20 1000",
             "minh 6 off\nform h k l tim cts tth th phi mot6\nrsc 4 0 0 6 0.1 20 1000",
             "pow 20 1 0 1 20 1",
             "intg 3 -1 1 0.5 1\nmsc 1 th 1 1 20 1000",
         }) {
        SCOPED_TRACE(scan);
        const Home calm;
        run_with_input(calm, no_questions + scan + '\n');
        std::string continuations;
        for (int i = 0; i < 500; ++i) continuations += "co\n";
        for (unsigned seed = 0; seed < 8; ++seed) {
            const Home troubled;
            std::minstd_rand random(seed + 1);
            bool counting = false;
            const Result result = rehearse(troubled, no_questions + scan + '\n' + continuations,
                                           [&](const Cycle& cycle) {
                                               counting = counting || cycle.n == 9;
                                               if (counting && random() % 500 == 0) typing("\3")();
                                           });
            EXPECT_GT(occurrences(result.out, "INTERRUPT"), 1);
            EXPECT_EQ(occurrences(result.out, "Scan Execution Done"), 1);
            for (const int run : {first_run, first_run + 1, first_run + 2}) {
                const std::string file = troubled.data(run);
                EXPECT_EQ(places(file), places(calm.data(run)));
                if (file.find("Sum") == std::string::npos) continue;
                const std::vector<Row> rows = rows_of(file.substr(0, file.find("Sum")));
                const Row counts = column(rows, scan.starts_with("vsc") ? col::cts + 1 : col::cts);
                EXPECT_EQ(number_after(file, "Sum ="), std::reduce(counts.begin(), counts.end()));
            }
        }
    }
}

TEST_F(Scans, PeakUpGoesOnInsideItsLineUp) {
    const Result result =
        rehearse(home, no_questions + "pkup 0 -th 0.04 5 1000\nco\n", interrupt_at(9, 9, 26, 9));
    EXPECT_EQ(occurrences(result.out, "INTERRUPT"), 1);
    EXPECT_EQ(occurrences(result.out, "GOR["), 2);
    EXPECT_EQ(occurrences(result.out, "\nOR["), 2);
    EXPECT_THAT(places(home.data(first_run + 1)), SizeIs(5));
}

}  // namespace
}  // namespace mirvo::test
