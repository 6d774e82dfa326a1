// Starting and leaving, the command language, and the build's own tools.
#include "rig/lab.h"
#include "shell/language/command_table.h"
#include "shell/language/variables.h"

namespace mirvo::test {
namespace {

class Shell : public Lab {
protected:
    // Refuses `refused` at the prompt, in a list and in a command file, each in a home of its own,
    // and runs `after` behind it: what `shown` shows must be the same before and after.
    void expect_nothing_stored(const std::string& shown, const std::string& refused,
                               const std::string& after, const std::string& refusal) const {
        const auto shown_after = [](const std::string& out, const std::string& command, bool last) {
            const std::string typed = ": " + command + '\n';
            const std::size_t at = last ? out.rfind(typed) : out.find(typed);
            if (at == std::string::npos) return std::string("(not shown)");
            const std::size_t from = at + typed.size();
            return out.substr(from, out.find("\r: ", from) - from);
        };
        const std::string line = refused + "\n";
        const std::pair<const char*, std::string> ways[] = {
            {"at the prompt", line},
            {"in a list", "ds\n1\n" + line + ".\nsc 1\n"},
            {"in a command file", "ex commands\n"},
        };
        for (const auto& [where, typed] : ways) {
            SCOPED_TRACE(line + where);
            start_afresh();
            home.write("commands", line);
            const std::string show = shown + "\n";
            const Result result = run(show + typed + after + show);
            EXPECT_THAT(result.out, testing::ContainsRegex(refusal));
            const std::string before = shown_after(result.out, shown, false);
            EXPECT_THAT(before, SizeIs(testing::Gt(20)));
            EXPECT_EQ(shown_after(result.out, shown, true), before);
        }
    }
};

TEST_F(Shell, PipedInputOfAnyLengthRunsLineByLine) {
    std::string lines;
    for (int i = 0; i < 5000; ++i) lines += "ti = ti + 1\n";
    const Result result = run(lines + "ti = 7");
    EXPECT_EQ(number_after(result.out, "ti set to"), 105000);
    EXPECT_THAT(result.out, Not(HasSubstr("\033")));
    EXPECT_THAT(result.err, HasSubstr("simulated"));
}

// What an answer has no room for is dropped with its line, and never runs as a command.
TEST_F(Shell, APipedAnswerIsAWholeLine) {
    const std::string th_moved = "0.0000   1.0000   0.0000   0.0000\n";
    const std::string scan = "asc 0 0 0 0 0 0 0 0 1 100\n";
    expect_exchanges({
        {"minh th on\nmot 2 1\nyeswh\nwh", th_moved, "not found"},
        {scan + "# = 101\n" + scan + "yes wh", "already exists", "not found"},
        {"enq = 1\n" + scan + std::string(70, 'x') + "wh\nheading", "x  heading\n", "not found"},
        {"mot phi 5 0 x\n" + std::string(170, ' ') + "wh\nlook", "0.0000   5.0000", "WH:"},
    });
    home.write("commands", "minh th on\nmot 2 1\nwh\n");
    const Result in_file = run_with_input(home, no_questions + "ex commands\nyeswh\n");
    EXPECT_THAT(in_file.out, HasSubstr(th_moved));
    EXPECT_THAT(in_file.out, Not(HasSubstr("not found")));
}

// The lines behind a malformed answer are answers too: the question is asked again, and none of
// them runs as a command, typed or in a command file.
TEST_F(Shell, AnAnswerThatIsNoNumberIsAskedForAgain) {
    for (const std::string dialogue :
         {"ds\n1x\ndmot chi 1\n.\n", "da\n2y\ndmot chi 1\n.\n", "ds\np 1x 3\ndmot chi 1\n.\n",
          "ds\np 1 3y\ndmot chi 1\n.\n", "ds\n99999\ndmot chi 1\n.\n"}) {
        for (const char* way : {"", "<"}) {
            SCOPED_TRACE(way + dialogue);
            start_afresh();
            const Result result = run(way + dialogue + "ds\np\n.\n");
            EXPECT_THAT(result.out, HasSubstr("FORMAT? dmot chi 1\n"));
            EXPECT_THAT(result.out, Not(HasSubstr("INTERRUPT")));
            EXPECT_THAT(result.out, Not(HasSubstr("not found")));
            EXPECT_THAT(result.out, HasSubstr(" 1> Undefined\n 2> Undefined\n 3> Undefined\n"));
            EXPECT_THAT(circles(), Near({0, 0, 0, 0}));
        }
    }
    // A command whose word is malformed is refused before it asks anything.
    const Result result = run("minh th on\nmot th 1x 0 x\nwh\n");
    EXPECT_THAT(result.out, HasSubstr("FORMAT? 1x"));
    EXPECT_THAT(result.out, Not(HasSubstr("Move anyway?")));
}

// A command that does not run still takes the answers written for it, and acts on none: after a
// failure on a typed line, in a list or in a command file, and behind a number that gave its line
// up. Run as commands, these answers would say "not found" or drive CHI.
TEST_F(Shell, ACommandThatDoesNotRunTakesItsAnswers) {
    const struct {
        const char* dialogue;
        bool typed_answers;  // read through the editor, which a command file does not feed
        bool asks_in_list = true;
    } dialogues[] = {
        {"ds\n3\ndmot chi 1\n.\n", false},
        {"da\n3\ndmot chi 1\n.\n", false},
        {"tw chi 0.1\np\nn\nx\n", false, false},
        {"dv\n0 0 1\n", false},
        {"trans\n1 0 0\n0 1 0\n0 0 1\n", false, false},
        {"cset\n9 0 9\n", false},
        {"cre\n9 0 0\n", false},
        {"cwr\n9 0 1 16\n", false},
        {"cm\ndmot chi 1\n", false},
        {"title\ndmot chi 1\ndmot chi 1\n", true},
        {"form\ndmot chi 1\n", true},
        {"ifor\ndmot chi 1\n", true},
        {"end\n\n", true},
    };
    const std::string lup_fails = "lup 9 0.1 3 100";
    const std::string scan_refused = "lm 1 -5 5\nasc 10 5 0 0 0.1 0.05 0 0 3 100";
    const std::string number_fails = "mv 1x 0 0 0";
    for (const auto& [dialogue, typed_answers, asks_in_list] : dialogues) {
        std::vector<std::string> ways = {lup_fails + "; ", number_fails + "; "};
        if (asks_in_list) ways.push_back(scan_refused + "; ");
        if (!typed_answers) {
            ways.insert(ways.end(), {"<" + lup_fails + "\n", "<" + lup_fails + "; ",
                                     "<" + number_fails + "; "});
        }
        for (const std::string& way : ways) {
            SCOPED_TRACE(way + dialogue);
            start_afresh();
            const Result result = run(way + dialogue + "wh\n");
            EXPECT_THAT(result.out, Not(HasSubstr("not found")));
            EXPECT_THAT(result.out, Not(HasSubstr("Good Bye")));
            EXPECT_THAT(circles(), Near({0, 0, 0, 0}));
        }
    }
    // The title and heading that a list or a command file would have asked for, and the questions
    // of a move that was given up.
    for (const std::string& lines :
         {"enq = 1\n" + lup_fails + "; sc 1\ndmot chi 1\ndmot chi 1\n",
          "enq = 1\n" + lup_fails + "; ex nothing\ndmot chi 1\ndmot chi 1\n",
          "enq = 1\n" + number_fails + "; asc 0 0 0 0 0 0 0 0 1 100\ndmot chi 1\ndmot chi 1\n",
          "minh th on\n" + number_fails + "; mot th 1 0 x\ny\ndmot chi 1\n"}) {
        SCOPED_TRACE(lines);
        start_afresh();
        EXPECT_THAT(run(lines + "wh\n").out, Not(HasSubstr("EXEC:")));
        EXPECT_THAT(circles(), Near({0, 0, 0, 0}));
    }
    // A list's checks are followed by the pass that runs the command, and takes its answers.
    start_afresh();
    run("asc 0 0 0 0 0 0 0 0 1 100; cm\nthe comment\n");
    EXPECT_EQ(occurrences(home.data(first_run), "the comment\n"), 1);
}

// Each word of an answer must be a number, or the question is asked again: the lines behind it are
// answers too.
TEST_F(Shell, NumbersThatAreAskedForAreAskedForAgain) {
    const struct {
        const char* dialogue;
        const char* malformed;
        const char* done;
    } cases[] = {
        {"dv\n1 1x 0\n0 0 1\nca 1 1 1\n", "FORMAT? 1x\n", "315.0000   90.0000"},
        {"dv\n0 0 1e999\n0 0\n1\nca 1 1 1\n", "FORMAT? 1e999\n", "315.0000   90.0000"},
        {"cset\n9\n0x\n8 0 9\n", "FORMAT? 0x\n", "CSET: F=9, N=8, A= 0"},
        {"cre\n9 0 1x\n9 0 0\n", "FORMAT? 1x\n", "CREAD:  F=0, N=9, A= 0"},
        {"cwr\n9 0 1x 16\n9 0 1 16\n", "FORMAT? 1x\n", "CWRITE:  F=16, N=9, A= 0"},
    };
    for (const auto& [dialogue, malformed, done] : cases) {
        for (const char* way : {"", "<"}) {
            SCOPED_TRACE(way + std::string(dialogue));
            const Result result = run(way + std::string(dialogue));
            EXPECT_THAT(result.out, HasSubstr(malformed));
            EXPECT_THAT(result.out, HasSubstr(done));
            EXPECT_THAT(result.out, Not(HasSubstr("not found")));
        }
    }
}

// A question whose text is full still takes its line, which must not run as a command.
TEST_F(Shell, APipedAnswerToAFullTextIsALineToo) {
    const std::string full(100, 't');
    const std::string blanks(80, ' ');
    expect_exchanges({
        {"title\n" + full + "\n" + full + "\ntitle\nwh\nmpar", "\n> " + std::string(78, 't'),
         "WH:"},
        {"form\n" + blanks + "tth\nform\nh k l\nwh", "NEW COLUMN FORMAT", "not found"},
        {"ifor\n" + blanks + "tth\nifor\nh k l\nwh", "NEW INTG COLUMN FORMAT", "not found"},
    });
}

// A row of a matrix that is left out does not keep the row: nothing is transformed.
TEST_F(Shell, ATransformWithARowTooLongToReadChangesNothing) {
    const Result result = run("trans -1 0 0 0 -1 0 0 0 1\ntrans\n0 1 0" + std::string(100, ' ') +
                              "0\n0 -1 0\n0 0 1\np\n");
    EXPECT_THAT(result.out, HasSubstr("TRANS: ARGS?"));
    EXPECT_THAT(result.out, HasSubstr("OR 1 = -4.0,  0.0,  0.0"));
    EXPECT_THAT(result.out, Not(HasSubstr("not found")));
}

// A comment is kept whole, in lines that the data file has room for.
TEST_F(Shell, ALongCommentComesInSeveralLines) {
    const std::string comment(108, 'c');
    const std::string fitting(78, 'f');
    for (const char* from : {"", "<"}) {
        // Each in a home of its own, where the scan makes the data file that is read.
        start_afresh();
        const Result result = run(std::string(from) + "asc 0 0 0 0 0 0 0 0 1 100\ncm\nshort one\n" +
                                  comment + "\n" + fitting + "\nanother\n");
        EXPECT_THAT(home.data(first_run),
                    HasSubstr("short one\n" + comment.substr(0, 78) + "\n" + comment.substr(78) +
                              "\n" + fitting + "\nanother\n"))
            << from;
        EXPECT_THAT(result.err, Not(HasSubstr("too long"))) << from;
    }
}

TEST_F(Shell, TheFirstExperimentRunsAsTheReadmePrintsIt) {
    const std::string readme = read_file(SOURCE_DIR "/README.md");
    const std::size_t start = readme.find('\n', readme.find("```mirvo")) + 1;
    const std::string lines = readme.substr(start, readme.find("```", start) - start);
    const Result result = run_with_input(home, lines + '\n', {.settings = {"PAGER=cat"}});
    EXPECT_EQ(occurrences(result.out, "Scan Execution Done"), 3);
    EXPECT_THAT(result.out, HasSubstr(home.data(4)));
    EXPECT_THAT(result.out, HasSubstr("Good Bye"));
    EXPECT_NEAR(number_after(home.data(4), "Moment ="), 11, 0.2);
}

TEST_F(Shell, BadSettingsStopTheStart) {
    for (const char* setting : {"MIRVO_BUS=usb", "MIRVO_CLOCK=fast", "MIRVO_BUS=isa"}) {
        const Result result = run_with_input(home, "", {.settings = {setting}});
        EXPECT_NE(result.status, 0) << setting;
        EXPECT_THAT(result.err, HasSubstr("MIRVO_"));
    }
    home.write("sim.conf", "seed = 3\nsample = cheese\n");
    EXPECT_THAT(run_with_input(home, "").err, HasSubstr("sim.conf, line 2"));

    // Only the process-id file and the printer stop it: `fi` can name another data file at the
    // prompt.
    home.write("sim.conf", "");
    std::filesystem::create_directory(home.path("printer.txt"));
    const Result result = run_with_input(home, "");
    EXPECT_THAT(result.out,
                HasSubstr("Access to file c:\\mirvo\\pidfile, prn or c:\\data\\r0\\scan.001??"));
    EXPECT_NE(result.status, 0);
}

TEST_F(Shell, CommandsAndAssignments) {
    expect_exchanges({
        {"looking", "LOOK:"},
        {"whx", "command not found: whx", "WH:"},
        {"v; -", "Negative scattering angles not allowed."},
        {"tt 1x; v", "FORMAT? 1x\nINTERRUPT", "Version"},
        {"lup th 0.02 40000 100", "40000: the value must lie between -32768 and 32767", "FORMAT"},
        {"cset 99999 0 0", "99999: the value must lie between -32768 and 32767", "FORMAT"},
        {"cwr 30 0 -2147483648 16", "val=-2147483648 (dec)", "must lie"},
        {"nfpk = ti / 1e4", "nfpk = 7, nfpk set to 10"},
        {"nfpk = 70000\nnfpk =", "nfpk = 7\n", "set to 4464"},
        {"ti = 1e300 * 1e300", "EVAL ERROR", "set to inf"},
        {"nmot = 17", "NMOTORS may not exceed 16", "nmot set"},
        {"as = 0", "ZERO_SVC", "as set"},
        {"t2 = 40\nwv = 8.15056\nt2 =", "t2 = 19.69"},
        {"h21 = 1", "Unknown Variable: h21"},
        {"wv1 = -1\ncal 300", "CAL: wv is out of range"},
        {"df = other", "Cannot change string value"},
        {"<ti = 5 / 0\nti = nothing\nti =", "ti = 100000.000000\n", "set to 0"},
        {"<ti = 12x\nv", "FORMAT? 12x\nINTERRUPT\a\n       M I R V O", "ti set"},
        {"da\n1\ngo -> tt arg1; dmot 3 arg2\n.\ngo 20", "cmd=tt 20; dmot 3 0"},
        {"da\n1\nloop -> loop\n.\nloop\nv", "expands without end"},
        {"ds\n2\ntt 10\n>>>>35\n.\nsc 2", "Executing No. 2:  tt 35"},
        {"ex nowhere", "EXEC: Cannot find file nowhere"},
        {"<ex commands", "EXEC: No 'exec' allowed now"},
    });
}

TEST_F(Shell, AMalformedValueIsNeverStored) {
    expect_exchanges({
        {"<wv = 1.5x\nwv =", "INTERRUPT\a\nwv = 4.075280\n", "wv set"},
        {"<ti = 2+\nti =", "INTERRUPT\a\nti = 100000.000000\n", "ti set"},
        {"<nfpk = 9 * 2x\nnfpk =", "INTERRUPT\a\nnfpk = 7\n", "nfpk set"},
    });
    // Nor from a script that is replayed, which names the lines that it refuses.
    lay_down();
    home.write("c/mirvo/mrv_init.",
               "ti = 12x\nmset 7 slit 20 3 0.3x 900 0.5 100 -50 25 -777 0 2x\nend\n");
    const Result replayed = run("ti =\nmpar\n");
    EXPECT_THAT(replayed.out, HasSubstr("ti = 100000.000000\n"));
    EXPECT_THAT(replayed.out,
                HasSubstr("7  mot7  8  7  0.7   207   0.5  1000    100  250    200  YES  4"));
    for (const char* line : {"1", "2"}) {
        EXPECT_THAT(replayed.err,
                    HasSubstr(std::string("Line ") + line + " of c:\\mirvo\\mrv_init. is refused"));
    }
}

// The abort routine's report begins on the line of the message, as after "FORMAT?".
TEST_F(Shell, ANumberTooLargeForItsPlaceIsReportedOnOneLine) {
    expect_exchanges({
        {"lup th 0.02 40000 100", "40000: the value must lie between -32768 and 32767\nINTERRUPT"},
        {"cset 99999 0 0", "99999: the value must lie between -32768 and 32767\nINTERRUPT"},
    });
}

TEST_F(Shell, ParameterCommands) {
    expect_exchanges({
        {"mset 6 SLIT 20 3 0.25 900 0.5 100 -50 250 400 no 2\nmpar",
         "6  SLIT 20  3  0.2   900   0.5   100    -50  250    400  NO   2"},
        {"mset 6 SLIT 20 9 0.25 900 0.5 100 -50 250 400 no", "MSET: Args", "MSET: OK"},
        {"minh th maybe", "MINHIB: flag_val??"},
        {"lm rel -5 120\nlm", "  REL    -5.00   120.00"},
        {"sset 3 CTS 6 3 / 13 * 1", "SSET: Args", "SSET: OK"},
        {"sset 1 RATE 6 1 / 2 * 10\nform rate\nct 50000 0", "\n     1000\n"},
        {"hset D 1\nform d tth\nbr 4 0 0\nwh", "   1.4  69.1895\n"},
        {"intg 0 -1 1 4 1",
         "(REL), start = -1.000, stop = 1.000, tim = 4.0 (spd = 1000), iflag = ON"},
        {"fi null t\nct", "TTY file set to: null", "CT:"},
    });
}

// A line that sets several values is read whole before anything is stored, so that a word refused
// at its end, or in its middle, leaves every value as it was: at the prompt, in a list and in a
// command file alike.
TEST_F(Shell, ARefusedSettingStoresNothing) {
    const struct {
        const char* shown;  // by a command that changes none of it
        const char* refused;
    } cases[] = {
        {"mpar", "mset 1 tth 8 4 0.6x 1000 0.5 1000 100 250 2000 0 4"},
        {"mpar", "mset 7 slit 20 3 0.3 900 0.5 100 -50 25 -777 0 2x"},
        {"mpar", "mset 7 slit 20 3 0.3 99999 0.5 100 -50 25 -777 0"},
        {"spar", "sset 4 cnt 6 4 i 1 i 1 9x"},
        {"spar", "sset 4 cnt 6 4 i 1 i 1x 9"},
        {"iparm", "i1set 3 pre 18 2 d 1 d 2x"},
        {"iparm", "iset 3 sweep 18 2 d 1 d 2 4x"},
        {"iparm", "i2set 3 post 18 2 d 1x d 2"},
        {"mpar", "minh mcr 6x 0"},
        {"lm", "lm rel -5 5x"},
        {"lm", "lm tth -5x 5"},
        {"hpar", "hset d 4x"},
        {"intg", "intg 1 -1 1 4 1x"},
        {"intg", "intg 1 -1 1x 4 1"},
        {"p", "or 1 1 0 0 30 15 0 0 5 1000x"},
        {"p", "or 2 0 1x 0"},
        {"p", "trans 0 1 0 1 0 0 0 0 -1x"},
        {"mcset 1", "mcset 1 100 200 99999"},
        {"mcset 1", "mcset 1 100 99999 3"},
        {"mcset 1", "mcset 1 1x0 200 3"},
        {"mcset 1", "mcset 1 100 200 3x"},
        {"mcset 1", "mcset 1x 100 200 3"},
        {"frz", "frz a 5 6x"},
        {"frz", "dv 0 1 0x"},
    };
    for (const auto& [shown, refused] : cases) {
        expect_nothing_stored(shown, refused, "",
                              "(FORMAT\\? |must lie between )[^\n]*\nINTERRUPT");
    }
}

// A word that is refused, rather than malformed, leaves the values of its line as they were too. A
// refused transformation is none that `utran` could undo: it undoes the last one that was made.
TEST_F(Shell, ASettingThatOneOfItsWordsRefusesStoresNothing) {
    const struct {
        const char* shown;  // by a command that changes none of it
        const char* refused;
        const char* after;  // what must not find a trace of it
        const char* refusal;
    } cases[] = {
        {"mpar", "minh mcr 6 x 0", "", "MINHIB: mot_num\\?\\?"},
        {"mpar", "minh 6 mcr 99 off", "", "MINHIB: mot_num\\?\\?"},
        {"mpar", "minh mcr 2", "", "MINHIB: flag_val\\?\\?"},
        {"mpar", "mset 5 MCR 8 5 0.5 205 0.5 1000 100 250 200 2", "", "MSET: Args"},
        {"p", "trans 0.05 0 0 0 1 0 0 0 1", "utran\n", "TRANS: matrix determinant = 0"},
        {"p", "trans 0 1 0 1 0 0 0 0 -1; trans 0 1 0 1 0 0 0 0 1", "utran\n",
         "TRANS: matrix determinant = 0"},
    };
    for (const auto& [shown, refused, after, refusal] : cases)
        expect_nothing_stored(shown, refused, after, refusal);
    // Nothing was lifted, so the motor still asks.
    start_afresh();
    const Result result = run("minh mcr 6 x 0\nmot mcr 5\nn\n");
    EXPECT_THAT(result.out, Not(HasSubstr("inhibit OFF")));
    EXPECT_THAT(result.out, HasSubstr("MOT: MCR motor movement inhibited.  Move anyway?"));
}

// A row of the matrix that holds anything but three numbers at most cannot be taken for any row.
TEST_F(Shell, ATransformWithARowThatIsNotNumbersChangesNothing) {
    for (const std::string row : {"0,1,0", "0 1 0 0", "0 l 0", "0 1 0;p"}) {
        SCOPED_TRACE(row);
        start_afresh();
        const Result result =
            run("trans -1 0 0 0 -1 0 0 0 1\ntrans\n" + row + "\n-1 0 0\n0 0 1\np\n");
        EXPECT_THAT(result.out, HasSubstr("TRANS: ARGS?"));
        EXPECT_THAT(result.out, HasSubstr("OR 1 = -4.0,  0.0,  0.0"));
        EXPECT_THAT(result.out, Not(HasSubstr("not found")));
    }
}

// None may crash, hang or be missing, whatever it makes of having no words.
TEST_F(Shell, EveryCommandRunsBare) {
    for (const CommandRow& row : cmd_tab) {
        const Launch launch{.settings = {"EDITOR=true", "PAGER=true"}};
        const Result result = run_with_input(Home(), std::string(row.name) + "\n", launch);
        EXPECT_EQ(result.status, 0) << row.name << result.err;
        EXPECT_THAT(result.out, Not(HasSubstr("not found")));
    }
}

TEST_F(Shell, HelpIndexesHoldExactlyTheTables) {
    lay_down();
    const auto indexed = [this](const std::string& index) {
        std::vector<std::string> names = lines_of(home.read("c/mirvo/Help/" + index));
        for (std::string& name : names) name.resize(name.find(' '));
        return names;
    };
    std::vector<std::string> names;
    const auto add = [&names](const auto& table, const char* suffix) {
        for (const auto& row : table) names.push_back(row.name + std::string(suffix));
    };
    add(cmd_tab, "");
    EXPECT_THAT(indexed("cmdindex"), testing::UnorderedElementsAreArray(std::exchange(names, {})));
    add(ivars, "");
    add(dvars, "");
    add(lvars, "");
    add(rvars, "N");
    add(svars, "");
    EXPECT_THAT(indexed("varindex"), testing::UnorderedElementsAreArray(names));
}

Result command(const Home& home, std::vector<std::string> words) {
    return run_with_input(home, "", {.words = std::move(words)});
}

TEST_F(Shell, BuildToolsFailWhenTheyMust) {
    EXPECT_EQ(command(home, {BIN_DIR "/mkdate"}).status, 0);
    EXPECT_THAT(home.read("date"), testing::MatchesRegex("#define DATE_COMPILED \".{24}\"\n"));
    std::filesystem::remove(home.path("date"));
    std::filesystem::create_directory(home.path("date"));
    EXPECT_NE(command(home, {BIN_DIR "/mkdate"}).status, 0);

    home.write("define", "constexpr int MAX_MOTORS = 16, NLIMITS = 16;\n");
    ASSERT_EQ(command(home, {COMPILER, "-I.", SOURCE_DIR "/src/tools/chkdefs.cpp"}).status, 0);
    const Result result = command(home, {"./a.out"});
    EXPECT_THAT(result.out, HasSubstr("NLIMITS =16, MAX_MOTORS=16,\n"));
    EXPECT_NE(result.status, 0);
}

TEST_F(Shell, InstalledProgramNeedsNothingOfTheSourceTree) {
    ASSERT_EQ(
        command(home, {CMAKE, "--install", BIN_DIR "/..", "--prefix", home.path("usr")}).status, 0);
    EXPECT_THAT(run_with_input(home, "help tw\n", {.words = {"usr/bin/mirvo"}}).out,
                HasSubstr("tweak"));
}

}  // namespace
}  // namespace mirvo::test
