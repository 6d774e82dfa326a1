// What commands do to the crate, read from its trace.
#include <algorithm>

#include "rig/lab.h"
#include "rig/rehearsal.h"

namespace mirvo::test {
namespace {

// Runs commands against a simulated crate and judges them by the cycles they cause rather than by
// their words alone. sent lists the data written to a station, sub-address and function, steps the
// moves given to one motor, and circles the positions reached. The trace covers the latest run,
// while positions and the saved state carry over to the next run of the same test, so the order of
// runs matters.
class Instrument : public Lab {
protected:
    void SetUp() override { simulate(); }
};

TEST_F(Instrument, EveryApproachRunsWithTheBacklash) {
    run("dmot 1 0.025\ndmot 1 0.075\ndmot 1 -0.015\ndmot 1 0\n"
        "mset 2 TH 8 2 0.1 3000 0.07 500 -100 250 2000 0\ndmot 2 0.015\ndmot 2 -0.025\n");
    // A degree is 2000 steps and the backlash 100, and the last leg goes in the backlash's
    // direction. 0.025 is 50 steps, too short to split; 0.075 is 50 + 100; -0.015 is -30, made as
    // -130 and then +100; 0 sends nothing. Motor 2 has -100, so its +30 becomes 130 and -100,
    // while -50 already goes the right way.
    EXPECT_THAT(steps(1), ElementsAre(50, 50, 100, -130, 100));
    EXPECT_THAT(steps(2), ElementsAre(130, -100, -50));
    EXPECT_THAT(sent(8, 0, 17), Each(250 << 8 | 7));
    EXPECT_THAT(sent(8, 9, 17), testing::Contains(7 << 16 | 500));
    EXPECT_THAT(circles(), Near({0.085, 359.99, 0, 0}));
}

TEST_F(Instrument, ALimitSendsTheMotorTheLongWayRound) {
    run("mot phi 190\nlm phi 0 270\nmot phi 260\nmot phi 10\nmot phi 300\n");
    // To 190 the short way is -170 degrees, or -340000 steps, overshot by 100 and taken back. With
    // limits of 0 and 270 the way from 260 to 10 must be 250 degrees down, since the shorter 110
    // up would cross the forbidden part. 300 lies outside and sends nothing.
    EXPECT_THAT(steps(3), ElementsAre(-340100, 100, 139900, 100, -500100, 100));
}

TEST_F(Instrument, WhatTheControllerCannotCountIsRefused) {
    // 4190 still fits the register, but 10 degrees more would be 4200, past its end at 4194.3035,
    // so the move is refused before a step is sent.
    const Result result = run("tt 5000\npr phi 5000\npr phi 4190\ndmot phi 10\n");
    EXPECT_THAT(result.out, HasSubstr("\aTTH   out of limits"));
    EXPECT_THAT(result.out, HasSubstr("PHI  has more steps"));
    EXPECT_THAT(result.out, HasSubstr("PR: PHI cannot be set to 5000.0000: its controller counts"));
    EXPECT_THAT(result.out, Not(HasSubstr("FORMAT?")));
    for (const int motor : {1, 2, 3}) EXPECT_THAT(steps(motor), IsEmpty());
}

// What cannot be written is refused as a number that cannot be read is: the line ends there.
TEST_F(Instrument, APositionThatTheRegisterCannotHoldEndsItsLine) {
    // The same line comes from the prompt, from a stored scan definition and in a third form. In
    // the last case the v on the next line still answers: the refusal ends the line, not the
    // input.
    const struct {
        const char* lines;
        const char* expected;
    } cases[] = {
        {"lm 3 0 0\npr phi 5000; dmot phi 1", "counts no further\a\nINTERRUPT"},
        {"lm 3 0 0\nds\n1\npr phi 5000; dmot phi 1\n.\nsc 1", "counts no further\a\nINTERRUPT"},
        {"<lm 3 0 0\npr phi 5000; dmot phi 1\nv", "INTERRUPT\a\n       M I R V O"},
    };
    for (const auto& [lines, expected] : cases) {
        const Result result = run(lines + std::string("\n"));
        EXPECT_THAT(result.out, HasSubstr(expected)) << lines;
        EXPECT_THAT(result.out, Not(HasSubstr("Scan Execution"))) << lines;
        EXPECT_THAT(steps(3), IsEmpty()) << lines;
    }
}

TEST_F(Instrument, ThePositionRegisterTakesBothItsEnds) {
    constexpr int tth_position = 8;  // the sub-address of its register, behind the eight moves
    // The register has 24 bits with a sign. At 2000 steps a degree -4194.304 is -2^23, written as
    // 1 << 23, and 4194.3035 is 2^23 - 1. One step above the top, or half a step below the bottom,
    // nothing may be written.
    const struct {
        const char* angle;
        std::vector<long> written;
    } cases[] = {
        {"-4194.304", {1 << 23}},
        {"4194.3035", {(1 << 23) - 1}},
        {"4194.304", {}},
        {"-4194.30425", {}},
    };
    for (const auto& [angle, written] : cases) {
        run(std::string("pr tth ") + angle + '\n');
        EXPECT_EQ(sent(8, tth_position, 16), written) << angle;
    }
}

TEST_F(Instrument, ALimitSwitchStopsEveryMotorAndIsNotTriedAgain) {
    // The upper switch of PHI is at 20000 steps, 10 degrees, so the move to 30 runs into it.
    simulate("switch = 8 3 -1000 20000\n");
    const Result result = run_as_file("mv 90 45 30 0\nwh\n");
    EXPECT_THAT(result.out, HasSubstr("MOTORS RUNNING\n\aLIMIT!! motor 3, PHI\n"));
    EXPECT_THAT(result.out, HasSubstr("HIGH LIMIT!! Motor 3, PHI, (E500 chan 3)"));
    // One entry means that the final leg for the backlash was never sent, so the move was given up
    // and not resumed.
    EXPECT_THAT(steps(1), SizeIs(1));
    EXPECT_TRUE(all_stopped());
    run("mv 0 0 5 0\n");
    EXPECT_THAT(circles(), Near({0, 0, 5, 0}));
}

TEST_F(Instrument, CtrlCStopsAMoveForGood) {
    home.write("commands", "tt 90\nv\n");
    for (const char* line : {"tt 90; v\n", "ex commands\n"}) {
        const Result result = rehearse(home, no_questions + line, interrupt_at(8, 1, 17));
        EXPECT_THAT(result.out, HasSubstr("MOTORS RUNNING\nINTERRUPT\a\n"));
        // The v on the same line as the move is dropped, but the one on the next line of the
        // command file runs, which gives the second Version.
        EXPECT_EQ(occurrences(result.out, "Version"), *line == 'e' ? 2 : 1);
        EXPECT_THAT(steps(1), SizeIs(1));
        EXPECT_TRUE(all_stopped());
        // Without its old positions the second round starts from zero again and has the same way
        // to go.
        std::filesystem::remove(home.path("sim.positions"));
    }
}

TEST_F(Instrument, CtrlCEndsACountAndTouchesNoMotor) {
    const Result result = rehearse(home, "ct 1e9\n", interrupt_at(9, 15, 8, 5));
    EXPECT_THAT(result.out, HasSubstr("\nINTERRUPT"));
    EXPECT_THAT(result.out, Not(HasSubstr("CT:")));
    EXPECT_THAT(sent(8, 0, 17), IsEmpty());
}

TEST_F(Instrument, ASilentControllerDoesNotKeepTheOthersRunning) {
    const Result result =
        rehearse(home, "mset 1 TTH 20 1 0.1 3000 0.1 500 0 250 2000 0\nmv 90 45 90 45\n",
                 [](const Cycle& cycle) {
                     // TTH alone has been moved to station 20. It falls silent just before the
                     // Ctrl-C, while the other three have their moves on station 8, so the failure
                     // to stop motor 1 must not cut the stopping short.
                     if (cycle.n == 8 && cycle.a == 3 && cycle.f == 16) {
                         silent_station = 20;
                         typing("\3")();
                     }
                 });
    EXPECT_THAT(result.err, HasSubstr("Motor 1, TTH, may still be running"));
    // Each of the others gets its start and, behind it, the 65 that stops it.
    for (const int channel : {1, 2, 3})
        EXPECT_THAT(sent(8, channel, 17), ElementsAre(250 << 8 | 7, 65));
}

TEST_F(Instrument, AMissingModuleLeavesAWorkingPrompt) {
    simulate("empty = 8 1\n");
    home.write("commands", "tt 10\nsp 1\n-\n");
    const Result result = rehearse(home, no_questions + "ex commands\n", interrupt_at(1, 0, 16, 2));
    EXPECT_THAT(result.err, HasSubstr("\aCHK_MSLOT: No E500 in slot 8, code=3\n"));
    EXPECT_THAT(result.out, HasSubstr("fd, slot, subaddr, fnum = 1 1 0 16\n"));
    EXPECT_THAT(result.out, HasSubstr("Negative scattering"));
    EXPECT_THAT(home.read("c/mirvo/mrv_vars."), HasSubstr("mset 4 CHI 8 4 0.100000 30000"));
}

// A start leaves alone the controller of a motor out of use, whose module may be gone. When the
// motor is in use again, its controller gets its speeds before it moves.
TEST_F(Instrument, AMotorOutOfUseIsLeftAloneUntilItIsInUseAgain) {
    run("mset 9 slit 20 1 0.6 206 0.5 1000 100 250 200 0 4\n");
    const std::string saved = home.read("c/mirvo/mrv_vars.");
    // Whole, or cut short behind the lists of columns, which name the motors out of use too.
    const std::size_t lists = saved.find('\n', saved.rfind("\niformat ") + 1);
    // The cut keeps the iformat line and the two lines after it: lists is the end of the first,
    // and each find goes on to the next line end.
    const std::size_t cut = saved.find('\n', saved.find('\n', lists + 1) + 1) + 1;
    simulate("empty = 20\n");
    for (const std::string& state : {saved, saved.substr(0, cut)}) {
        home.write("c/mirvo/mrv_vars.", state);
        EXPECT_THAT(run_with_input(home, "").err, Not(HasSubstr("slot 20"))) << state;
    }
    home.write("c/mirvo/mrv_vars.", saved);
    // The module is back in its station, so the motor can be put to use again.
    simulate();
    run("mpar\nnmot = 9\nmot slit 1\n");
    const std::vector<Cycle> cycles = home.cycles();
    // Gives the end of the trace if there is no such cycle. The order check below therefore fails
    // too when the speed was never written, as the end does not come before the move.
    const auto first = [&cycles](int a, int f) {
        return std::ranges::find_if(cycles, [=](const Cycle& cycle) {
            return cycle.n == 20 && cycle.a == a && cycle.f == f;
        });
    };
    const auto speed = first(8, 17);
    const auto steps = first(0, 16);
    ASSERT_NE(steps, cycles.end());
    ASSERT_LT(speed, steps);
    // The ramp of 0.6 goes into the upper half as 60 and the rate of 206 into the lower.
    EXPECT_EQ(speed->data, 60 << 16 | 206);
}

TEST_F(Instrument, AGivenSpeedLastsForOneMove) {
    run("mot 1 1 200\nlm 1 0 10\nmot 1 50 300\nmot 1 2\n");
    std::vector<long> rates_at_start;
    long rate = 0;
    for (const Cycle& cycle : home.cycles()) {
        // Follows the rate last written, so that each start can be paired with the speed it ran
        // at.
        if (cycle.n == 8 && cycle.f == 17 && cycle.a == 8) rate = cycle.data & 0xFFFF;
        if (cycle.n == 8 && cycle.f == 17 && cycle.a == 0) rates_at_start.push_back(rate);
    }
    // The 200 holds for the main leg of the first move; its backlash leg already has its own 5000.
    // The move to 50 is outside the limits and never starts, and its 300 must not linger: the last
    // move runs at the usual 30000.
    EXPECT_THAT(rates_at_start, ElementsAre(200, 5000, 30000, 5000));
}

TEST_F(Instrument, MotorsTakeTheTimeThatTheirSpeedSays) {
    const Result result = run("mset 1 TTH 8 1 1 1000 0.1 500 0 250 2000 0\ncs\nmot 1 5\ncr\n");
    // 5 degrees are 10000 steps, 10 seconds at 1000 a second, and the ramps of 1 second up and
    // down add one more: 11000 milliseconds.
    EXPECT_NEAR(number_after(result.out, "TIM ="), 11000, 2);
}

TEST_F(Instrument, APresetIsMetExactlyAcrossItsChunks) {
    const Result result = run("form mon\nct 131069.9\nct 0\n");
    // The fraction is dropped, and 131069 is more than the 65535 that one preset can hold, so the
    // count is made in chunks that must add up without a count too many. A preset of 0 counts
    // nothing.
    EXPECT_THAT(sent(9, 1, 16), ElementsAre(2, 65535, 65535, 2, 2));
    EXPECT_THAT(rows_of(result.out), ElementsAre(Row{131069}, Row{0}));
}

TEST_F(Instrument, IntegrationSweepsThePeakBetweenTwoBackgrounds) {
    const Result result = run("br 4 0 0\nintg 2 -0.5 0.5 2 1\nct 10000\nct 10000\nor 1 4 0 0\n");
    const std::vector<Row> rows = rows_of(result.out);
    ASSERT_THAT(rows, SizeIs(2));
    for (const Row& row : rows) {
        // Columns 3 and 5 are the backgrounds beside the peak, column 4 the sweep across it.
        EXPECT_LT(row[3] + row[5], 30);
        EXPECT_NEAR(row[4], rows[0][4], 600);
        EXPECT_GT(row[4], 3000);
    }
    // The sweep from -0.5 to 0.5 is 2000 steps, and in the given time of 2 that makes a rate of
    // 1000.
    EXPECT_THAT(sent(8, 9, 17), testing::Contains(10 << 16 | 1000));
    const std::string stored = result.out.substr(result.out.rfind("OR 1 ="));
    EXPECT_GT(number_after(stored.substr(0, stored.find('\n')), " 0.0000 "), 3000);
}

TEST_F(Instrument, DacAndAttenuatorGetOnlyWhatWasAccepted) {
    run_as_file(
        "sp 5\nsp 2.5 2\nsp 5.01\nsp -1\natt 1\natt 1 0 0 0\natt 0 1 0 0\natt 0 0 1 0.5\natt "
        "2\natt 1 1\natt 1,,0,0\n");
    EXPECT_THAT(sent(1, 0, 16), ElementsAre(4096));
    EXPECT_THAT(sent(1, 2, 16), ElementsAre(2048));
    // The first four att lines are accepted. 15 sets everything, then 4, 1 and 8 stand for the
    // first three places, and the 0.5 in the fourth adds nothing. A value of 2, too few values or
    // a gap write nothing.
    EXPECT_THAT(sent(22, 0, 16), ElementsAre(15, 4, 1, 8));
    const Row counts = column(rows_of(run("br 1 1 1\nct\natt 1 0 0 0\nct\n").out), col::cts);
    // The attenuator has to act on the beam as well: the second count is taken with the first
    // place set.
    EXPECT_LT(counts.at(1), counts.at(0) / 10);
}

// Overnight, no part of a number that was mistyped may be taken for what was meant.
TEST_F(Instrument, AMalformedNumberInACommandFileGivesItsCommandUp) {
    const struct {
        const char* line;
        int n, a;  // where the command would have written
    } cases[] = {
        {"mv 1O 5 0 0", 8, 1}, {"tt 3x; dmot 2 1", 8, 1},
        {"dmot 1x 2", 8, 0},   {"asc 1 0 0 0 0.01x 0 0 0 3 1000", 8, 0},
        {"sp 1x", 1, 0},       {"att 1x", 22, 0},
    };
    for (const auto& [line, n, a] : cases) {
        // The v on the next line shows that the command file goes on after the line that was given
        // up.
        home.write("commands", line + std::string("\nv\n"));
        // The first scan of a session asks at the console whether it may overwrite its file.
        const Result result = run("ex commands\n\n");
        EXPECT_THAT(sent(n, a, 16), IsEmpty()) << line;
        EXPECT_THAT(result.out, HasSubstr("\nINTERRUPT\a\n       M I R V O")) << line;
    }
}

// A motor whose new settings were refused must not take the station or channel of that line.
TEST_F(Instrument, ARefusedMotorSettingLeavesItsChannelAlone) {
    run("mset 1 tth 8 4 0.6x 1000 0.5 1000 100 250 2000 0 4\nmot tth 1\n");
    EXPECT_THAT(steps(1), Not(IsEmpty()));
    // The refused line named channel 4. Had it been taken over in part, the next move would have
    // gone there.
    EXPECT_THAT(steps(4), IsEmpty());
}

TEST_F(Instrument, AnalyserBinsSumTheirChannelsInBothModes) {
    for (const std::string mode : {"1", "2"}) {
        const std::vector<Row> rows =
            rows_of(run("mca = " + mode + "\nmcset 1 322 319\nform mc01\nct\ndump 319 322\n").out);
        // One row comes from the count and four from the dump, channels 319 to 322 with both ends
        // included, though the bin was given with its ends reversed.
        ASSERT_THAT(rows, SizeIs(5));
        EXPECT_GT(rows[0][0], 1000);
        EXPECT_EQ(rows[0][0], rows[1][1] + rows[2][1] + rows[3][1] + rows[4][1]);
    }
}

TEST_F(Instrument, RegionFileSetsTheBinsThatItNames) {
    EXPECT_THAT(run("roi\n").out, HasSubstr("Can not open file d:\\mirvo\\roi.dat"));
    // The first bin is not named and keeps 300 to 340. The heading, the carriage returns and the
    // blanks at the end must not disturb the reading.
    home.write("d/mirvo/roi.dat",
               "title\r\n ROI:2 Beg: 10 Chn End: 30\r\n ROI:3 Beg: 100 Chn End: 200 \t\r\n");
    const Result result = run("roi\n");
    EXPECT_THAT(result.out, Not(HasSubstr("Error in reading file")));
    EXPECT_THAT(result.out, HasSubstr("MC01          300         340"));
    EXPECT_THAT(result.out, HasSubstr("MC02           10          30"));
    EXPECT_THAT(result.out, HasSubstr("MC03          100         200"));
    home.write("d/mirvo/roi.dat", "\x01\xFF");
    // An unreadable file leaves the three bins that the earlier run set and saved.
    EXPECT_EQ(number_after(run("roi\nnbins =\n").out, "nbins = "), 3);
    // Cut where the line is too long, the end of this one would read as 20.
    home.write("d/mirvo/roi.dat", " ROI:1 Beg: 100" + std::string(53, ' ') +
                                      " Chn End: 2000\n ROI:2 Beg: 10 Chn End: 30\n");
    const Result cut = run("roi\n");
    EXPECT_THAT(cut.err, HasSubstr("Line 1 of d:\\mirvo\\roi.dat is too long"));
    EXPECT_THAT(cut.out, HasSubstr("Error in reading file"));
    EXPECT_THAT(cut.out, Not(HasSubstr("MC01          100")));
}

// A file that is unusable in part leaves every bin as it was, in use or not, and the saved state
// with them. The error stream names the line that does not read.
TEST_F(Instrument, ARegionFileThatIsUnusableInPartChangesNoBin) {
    // The first line is good in each file, so bins set while reading would show up as a changed
    // MC01.
    const std::string first = " ROI:1 Beg: 10 Chn End: 20\n";
    const std::string second = " ROI:2 Beg: 300 Chn End: ";
    const std::string third = " ROI:3 Beg: 5 Chn End: 6\n";
    const struct {
        // The ways differ in who reads the command: the prompt, a stored scan definition, a
        // command file, or the script at the start, where a refusal goes to the error stream.
        const char* typed;
        const char* script = "";  // the initialisation script
    } ways[] = {{"roi\n"}, {"ds\n1\nroi\n.\nsc 1\n"}, {"ex commands\n"}, {"mcset 1\n", "roi\n"}};
    for (const std::string& file :
         {first + " ROI:2 Beg: 3x0 Chn End: 400\n" + third, first + second + "4x00\n" + third,
          first + second + "0x10\n", first + second + "40.5\n", first + second + "40 junk\n",
          first + second + '4' + '\0' + "00\n" + third, first + second + "0000000004000\n",
          first + " ROI:21 Beg: 1 Chn End: 2\n",
          first + " ROI:2 Beg: 100" + std::string(53, ' ') + " Chn End: 2000\n" + third}) {
        for (const auto& [typed, script] : ways) {
            SCOPED_TRACE(file + typed + script);
            // Each pair of file and way starts from the same saved state, so that a bin changed by
            // one cannot hide or cause a failure in the next.
            start_afresh();
            lay_down();
            home.write("d/mirvo/roi.dat", file);
            home.write("commands", "roi\n");
            if (*script != '\0') home.write("c/mirvo/mrv_init.", script);
            const Result result = run(typed);
            EXPECT_THAT(result.err, HasSubstr("Line 2 of d:\\mirvo\\roi.dat"));
            if (*script != '\0') {
                EXPECT_THAT(result.err, HasSubstr("Line 1 of c:\\mirvo\\mrv_init. is refused"));
            } else {
                EXPECT_THAT(result.out, HasSubstr("Error in reading file"));
            }
            EXPECT_THAT(result.out, HasSubstr("MC01          300         340"));
            EXPECT_THAT(result.out, HasSubstr("MC02          380         424"));
            const std::string saved = home.read("c/mirvo/mrv_vars.");
            // The third bin is not in use and must still read -1, even where the file has a good
            // third line for it.
            EXPECT_THAT(saved, HasSubstr("mcset 1 300 340 8\nmcset 2 380 424 8\nmcset 3 -1 -1 8;"));
            EXPECT_EQ(number_after(saved, "nbins ="), 2);
        }
    }
}

TEST_F(Instrument, SmallCommands) {
    // A -1 written to the register comes back as 24 bits of ones, 16777215. The two waits run on
    // simulated time: 1000 minutes from noon on 1 January lead to 04:40 on the 2nd, and the wait
    // of 0 then naps for no time at all.
    expect_exchanges({
        {"cwr 8 8 -1\ncset 8 0 25\ncre\n8 8\n0",
         "CREAD:  F=0, N=8, A= 8, Q= 1, val=16777215 (dec), 77777777 (octal)"},
        {"cset 3 0 9", "CSET: F=9, N=3, A= 0, Q=0"},
        {"<cset\n8", "3 numbers are needed", "Q="},
        {"intg 0 -0.005 0.005 15 1\nct 10", "CT:"},
        {"mcset 21 1 2", "MCSET:  args", "MC03"},
        {"wait 1000\nwait 0", "Nap 0 sec (0.00 min.)\nStarting time = Sun Jan  2 04:40:00 2000"},
        {"mset 3 PHI 8 3 1 1 1 1 1 1 0 0\nwh", "LOOK: PPD = 0", "WH:"},
    });
}

}  // namespace
}  // namespace mirvo::test
