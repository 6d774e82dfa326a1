// The saved state, the stored lists and the names of the data files.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <iterator>
#include <sstream>

#include "rig/lab.h"

namespace mirvo::test {
namespace {

using State = Lab;

const std::string state_file = "c/mirvo/mrv_vars.";
// What a small saved state needs so that a start can open its data file.
const std::string data_place = "df = scan\ndp = c:\\data\\r\n";

// A FIFO that a process of its own fills with `text`, for as long as the program reads it.
class Fifo {
public:
    Fifo(const std::filesystem::path& path, const std::string& text) : writer_(make(path)) {
        if (writer_ != 0) return;
        const int fifo = ::open(path.c_str(), O_WRONLY);
        for (std::size_t sent = 0; fifo >= 0 && sent < text.size();) {
            const ssize_t count = ::write(fifo, text.data() + sent, text.size() - sent);
            if (count <= 0) break;
            sent += count;
        }
        ::_exit(0);
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;
    // The writer may still wait for a reader, or be held up by one that stopped reading.
    ~Fifo() {
        ::kill(writer_, SIGKILL);
        ::waitpid(writer_, nullptr, 0);
    }

private:
    static pid_t make(const std::filesystem::path& path) {
        std::filesystem::remove(path);
        if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
        const pid_t writer = ::fork();
        if (writer < 0) throw std::runtime_error("cannot fork");
        return writer;
    }

    pid_t writer_;
};

TEST_F(State, SaveRestartSaveGivesTheSameFile) {
    run("nmot = 12\nnscl = 6\nmset 11 SLIT 20 3 0.3 900 0.5 100 -50 25 -777 0 2\nintg 11 -0.3333 "
        "1.7 0.77 1\n"
        "lm rel -5 120\nsset 6 AUX 18 2 / 1 * 1e-7 12\nmcset 5 10 20 6\nform k aux slit mc05\nifor "
        "ch6.i\n"
        "title\n; end\nwarm = 3\nfrz phi 12\nor 7 1 2 3 150 1 2 3\nwv = 2\ncty most\n");
    const std::string first = home.read(state_file);
    EXPECT_THAT(first, HasSubstr("format K AUX MC05 SLIT \n"));
    const Result result = run("intg\n");
    EXPECT_THAT(result.out, HasSubstr("Simulated silicon; end warm = 3\n"));
    EXPECT_THAT(result.out, HasSubstr("(spd = 2051)"));
    EXPECT_EQ(home.read(state_file), first);
}

// One command line names few columns, but they may be renamed to long labels afterwards.
TEST_F(State, ColumnListsLongerThanALineComeBackWhole) {
    const auto numbered = [](const std::string& stem, int i) {
        return stem + (i < 10 ? "0" : "") + std::to_string(i);
    };
    std::string scalers;
    std::string sweeps;
    for (int i = 1; i <= 12; ++i) {
        const std::string channel = ' ' + std::to_string(i) + ' ';
        scalers += "sset" + channel + numbered("counter", i) + " 6 1 m 1 m 1 9\n";
        for (const std::string block : {"i1set", "iset", "i2set"})
            sweeps += block + channel + numbered("sweep" + block.substr(1, 1) + '_', i) +
                      " 16 1 m 1 m 1 9\n";
    }
    const std::string cases[] = {
        // Cut where a line ends, this list would go on with "endstop", and that ends a script.
        "form mon tim cts ch4 ch5 ch6 ch7 ch8 ch9 ch10 ch11 ch12 tth th phi chi mot6 mot7 mot8\n" +
            scalers +
            // Wider than its column: the first heading will shorten it, but no replay may.
            "sset 2 timerlong 6 2 m 1 m 1 7\n"
            "mset 6 slitwidth 20 6 0.6 206 0.5 1000 100 250 200 1\n"
            "mset 7 slitx 20 7 0.7 207 0.5 1000 100 250 200 1\n"
            "mset 8 endstop 20 8 0.8 208 0.5 1000 100 250 200 1\n",
        "ifor mon.b1 tim.b1 cts.b1 ch4.b1 ch5.b1 ch6.b1 ch7.b1 mon.i tim.i cts.i ch4.i ch5.i ch6.i "
        "mon.b2 tim.b2 cts.b2 ch4.b2 ch5.b2 ch6.b2\n" +
            sweeps,
    };
    for (const std::string& lines : cases) {
        std::filesystem::remove_all(home.path("c"));
        run("nscl = 12\nnmot = 12\n" + lines + "save\nend\n\n");
        const std::string first = home.read(state_file);
        EXPECT_THAT(run("").err, Not(HasSubstr("mrv_vars"))) << lines;
        EXPECT_EQ(home.read(state_file), first) << lines;
    }
}

// A list of names, which is how the saved state keeps the columns, must tell them apart.
TEST_F(State, ALabelMustNameItsColumnAlone) {
    const std::string motor = " 20 6 0.6 206 0.5 1000 100 250 200 1";
    const std::string scaler = " 16 1 i 1 i 1";
    expect_exchanges({
        {"mset 6 =" + motor, "MSET: \"=\" cannot be a label"},
        {"mset 7 MOT6" + motor, "MSET: MOT6 is the label of another column"},
        // Every number is read first: one that is no number refuses the line whatever its label.
        {"mset 7 MOT6 20 6 0.6 206 0.5 1000 100 250 2x0 1", "FORMAT? 2x0", "label of another"},
        {"sset 4 tth 16 1 i 1 i 1x", "FORMAT? 1x", "label of another"},
        // A motor's word REL names the limits of TTH - TH.
        {"mset 6 REL" + motor, "MSET: \"REL\" cannot be a label"},
        {"mset 6 rel" + motor + "\nlm rel -5 5\nlm", "  REL    -5.00     5.00"},
        // A motor's word that begins with a digit is its number.
        {"mset 6 5" + motor, "MSET: \"5\" cannot be a label"},
        {"sset 4 tth" + scaler, "SSET: tth is the label of another column"},
        {"sset 4 MON.B1" + scaler + "\nsset 4 mc01" + scaler, "SSET: mc01 is the label"},
        {"i1set 4 CTS.I" + scaler, "I1SET: CTS.I is the label of another column"},
        // A bin shows in the heading of an integration too.
        {"i1set 3 MC01" + scaler, "I1SET: MC01 is the label of another column"},
        // The lists do not name the counters of each other's blocks.
        {"i1set 4 CTS" + scaler + "\nsset 4 MON.B1" + scaler + "\nspar", "4 MON.B1", "label"},
        // A saved list begins with its command word, which counts as a name too.
        {"mset 6 Format" + motor, "MSET: \"Format\" cannot be a label"},
        {"mset 6 iformat" + motor, "MSET: \"iformat\" cannot be a label"},
        {"sset 4 FORMAT" + scaler, "SSET: \"FORMAT\" cannot be a label"},
        {"i2set 4 iformat" + scaler, "I2SET: \"iformat\" cannot be a label"},
        // Each list names only its own counters.
        {"sset 4 iformat" + scaler + "\ni1set 4 format" + scaler + "\nspar\niparm", "4 format 16",
         "cannot be a label"},
    });
}

// The print flag of every column that the listings show, with its label, and the labels of the
// columns that a count's heading shows.
std::vector<std::string> flags_shown(const std::string& out) {
    std::vector<std::string> flags;
    std::istringstream lines(out.substr(out.find("SCALER PARAMETERS")));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        const std::vector<std::string> all{std::istream_iterator<std::string>(words), {}};
        if (line == "CT:") {
            std::getline(lines, line);
            std::istringstream heading(line);
            flags.insert(flags.end(), std::istream_iterator<std::string>(heading), {});
            break;
        }
        if (all.empty() || (all.back() != "ON" && all.back() != "OFF")) continue;
        const auto label = std::ranges::find_if(all, [](const std::string& word) {
            return !std::isdigit(static_cast<unsigned char>(word.front()));
        });
        flags.push_back(*label + ' ' + all.back());
    }
    return flags;
}

// Labels that a heading has shortened, or that are a list's own word, must come back as they were.
TEST_F(State, TheColumnsComeBackAsTheyWereSaved) {
    const std::string shown = "spar\niparm\nmpar\nhpar\nct 1\n";
    // Typed lines, behind those of the initialisation script, which keeps what is not saved.
    const std::pair<std::string, std::string> cases[] = {
        {"", "mset 6 Format 8 6 0.6 206 0.5 1000 100 250 200 1 4\nform h k l tth"},
        {"", "i1set 4 iformat 16 4 i 1 i 1 9\nifor cts.i"},
        {"", "sset 2 counter01 6 2 i 1 d 262144\nsset 4 counter 6 4 i 1 i 1\nform counter01"},
        {"", "mcset 1 300 340 3\nform mc01 tth"},
        {"", "sset 4 hx 6 4 i 1 i 1 1\nform hx tth"},
        {"hset d* -4\n", "form h k l d* tth"},
        // Where the shortened label still names its column alone, it is kept as it is cut.
        {"", "sset 4 detector1 6 4 i 1 i 1 6\nform detector1"},
    };
    for (const auto& [init, lines] : cases) {
        start_afresh();
        lay_down();
        home.write("c/mirvo/mrv_init.", init + "end\n");
        const std::vector<std::string> before = flags_shown(run(lines + '\n' + shown).out);
        const std::string saved = home.read(state_file);
        EXPECT_EQ(flags_shown(run(shown).out), before) << lines;
        EXPECT_EQ(home.read(state_file), saved) << lines;
    }
    EXPECT_THAT(home.read(state_file), HasSubstr("format detect \n"));
}

// A column out of use comes back from a new start with the label that it had, so the labels that
// the commands take still tell the columns apart when it is in use again.
TEST_F(State, AColumnBackInUseAfterANewStartHasALabelOfItsOwn) {
    const std::string motor = " 8 6 0.6 206 0.5 1000 100 250 200 0 4";
    const std::string scaler = " 6 2 i 1 i 1";
    // Set, and saved; then typed after a new start.
    const std::pair<std::string, std::string> cases[] = {
        {"sset 6 foo" + scaler + "\nmset 6 CH6" + motor, "nscl = 6\nform h ch6"},
        {"nscl = 6\nsset 6 foo" + scaler + "\nmset 6 CH6" + motor + "\nnscl = 4",
         "nscl = 6\nform h ch6"},
        {"nmot = 6\nmset 7 slit" + motor + "\nsset 4 mot7" + scaler, "nmot = 8\nform h mot7"},
        // Two labels that change places.
        {"sset 4 X4" + scaler + "\nsset 3 CH4" + scaler + "\nsset 4 CTS" + scaler + "\nnscl = 3",
         "nscl = 4\nform h ch4 cts"},
        // A heading cuts a label, and keeps the cut.
        {"sset 10 foo" + scaler + "\nsset 4 CH10wide 6 4 i 1 i 1 4\nform ch10wide\nct 1",
         "nscl = 10\nform h ch10"},
    };
    for (const auto& [lines, later] : cases) {
        start_afresh();
        lay_down();
        run(lines + '\n');
        const std::string out = run(later + "\nct 1\n").out;
        std::istringstream heading(lines_of(out.substr(out.rfind("CT:\n"))).at(1));
        std::vector<std::string> labels{std::istream_iterator<std::string>(heading), {}};
        for (std::string& label : labels) {
            for (char& c : label)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        std::ranges::sort(labels);
        std::vector<std::string> distinct = labels;
        distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
        EXPECT_EQ(labels, distinct) << lines;
    }
}

// The listings of the scalers and the motors, and the heading of a count.
std::string tables_shown(const std::string& out) {
    const std::size_t from = out.find("SCALER PARAMETERS");
    const std::size_t heading = out.find("CT:\n", from) + 4;
    return out.substr(from, out.find('\n', heading) - from);
}

// A column out of use keeps all that it was given through a new start, and is the same when it is
// in use again.
TEST_F(State, AColumnOutOfUseComesBackWhole) {
    const std::string shown = "spar\niparm\nmpar\nmcset\nct 1\n";
    // Set, and saved; then typed after a new start.
    const std::pair<std::string, std::string> cases[] = {
        {"nscl = 2", "nscl = 4"},
        {"mset 8 mot8 20 3 0.8 208 0.5 1000 100 250 200 0 4\nnmot = 7", "nmot = 8"},
        {"nscl = 6\nsset 6 foo 6 2 i 1 i 1\nform h foo\nnscl = 4", "nscl = 6"},
        {"nscl = 6\ni2set 6 foo 16 2 i 1 i 1\nifor cts.b1 foo\nnscl = 4", "nscl = 6\niflag = 1"},
        {"nmot = 4\nform h k l tim cts tth\nnmot = 6", "nmot = 8"},
        {"mcset 3 100 200 5\nnbins = 2", "nbins = 3"},
    };
    for (const auto& [lines, later] : cases) {
        start_afresh();
        lay_down();
        const std::string in_one_run = tables_shown(run(lines + '\n' + later + '\n' + shown).out);
        start_afresh();
        lay_down();
        run(lines + '\n');
        EXPECT_EQ(tables_shown(run(later + '\n' + shown).out), in_one_run) << lines;
    }
}

// However short a saved state is cut, a start has no more motors, channels and bins in use than
// the file had, and so probes no controller that it did not use.
TEST_F(State, ASavedStateCutAnywhereBringsNothingMoreIntoUse) {
    simulate("empty = 20\n");
    run("nmot = 6\nnscl = 3\nmcset 3 100 200 5\nnbins = 1\n");
    const std::vector<std::string> lines = lines_of(home.read(state_file));
    // Behind the first two lines, which set the numbers in use.
    std::string state = lines[0] + '\n' + lines[1] + '\n';
    for (std::size_t cut = 2; cut < lines.size(); state += lines[cut++] + '\n') {
        home.write(state_file, state);
        const Result result = run("nmot =\nnscl =\nnbins =\n");
        EXPECT_LE(number_after(result.out, "nmot = "), 6) << lines[cut];
        EXPECT_LE(number_after(result.out, "nscl = "), 3) << lines[cut];
        EXPECT_LE(number_after(result.out, "nbins = "), 1) << lines[cut];
        EXPECT_THAT(result.err + result.out, Not(HasSubstr("slot 20"))) << lines[cut];
    }
}

// What a saved state holds reads whole. A line that does not is refused, and the error stream says
// which.
TEST_F(State, ASavedLineIsReadWholeOrRefused) {
    const std::string motor = " 0.600000 206 0.500000 1000 100 250 200 1 4";
    struct Case {
        std::string instead_of;  // the beginning of the line that it takes the place of
        std::string line;
        std::string kept;  // what the saved state then holds
        const char* said = "refused, and what it would set stays as it was";
    };
    const Case cases[] = {
        {"mset 6 ", "mset 6 mot6 8 1x" + motor, "mset 6 mot6 8 6 "},
        {"mset 1 ", "mset 1.9 mot6 8 6" + motor, "mset 1 TTH 8 1 "},
        {"sset 3 ", "sset 3 CTS 6 1x i 1 i 1 9", "sset 3 CTS 6 3 m 1 m 1 9"},
        {"lm 1 ", "lm 1 0 9x", "lm 1 0.000000 0.000000"},
        {"mcset 2 ", "mcset 2 4x0 500 0", "mcset 2 -1 -1 "},
        {"mset 6 ", "mset 6 foo 8 9" + motor, "mset 6 mot6 8 6 "},
        {"mset 6 ", "mset 6 mot6 8 6 0.600000 206 0.500000 1000 100 250 200 2 4",
         "mset 6 mot6 8 6 0.600000 206 0.500000 1000 100 250 200 1 4"},
        {"mset 6 ", "mset 6 foo 8 6 0.600000 70000 0.500000 1000 100 250 200 1 4",
         "mset 6 mot6 8 6 "},
        {"nmot = ", "nmot = 20", "nmot = 8"},
        {"lm 17 ", "lm 18 0 0", "lm 17 0.000000 0.000000"},
        {"intg ", "intg 17 -1 1 4 0", "intg 3 -1.000000 1.000000 4.000000 0"},
        {"lm 17 ", "hset 11 3", "lm 17 0.000000 0.000000"},
        {"lm 17 ", "nosuch 1", "lm 17 0.000000 0.000000", "not understood, and is left out"},
    };
    for (const auto& [instead_of, line, kept, said] : cases) {
        start_afresh();
        lay_down();
        std::vector<std::string> lines = lines_of(home.read(state_file));
        const auto place = std::ranges::find_if(
            lines, [&](const std::string& old) { return old.starts_with(instead_of); });
        *place = line;
        std::string state;
        for (const std::string& kept_line : lines) state += kept_line + '\n';
        home.write(state_file, state);
        const std::string number = std::to_string(place - lines.begin() + 1);
        EXPECT_THAT(run("").err, HasSubstr("Line " + number + " of c:\\mirvo\\mrv_vars. is " +
                                           said + ": " + line + '\n'));
        EXPECT_THAT(home.read(state_file), HasSubstr('\n' + kept)) << line;
    }
}

// Older builds saved a channel in use as a new start wires it, beyond the sub-addresses that `sset`
// takes. Such a line asks for nothing new, and is no refusal; any other on that wiring is.
TEST_F(State, ALineThatAsksForWhatItsChannelHasIsNoRefusal) {
    const std::pair<std::string, bool> cases[] = {
        {"sset 5 CH5 6 5 m 1 m 1 9", false},     {"i1sset 5 CH5.B1 18 5 m 1 m 1 9", false},
        {"iset 12 CH12.I 19 12 m 1 m 1", false}, {"sset 5 CH5 6 5 m 1 m 1 8", true},
        {"sset 5 foo 6 5 m 1 m 1 9", true},      {"sset 6 CH5 6 5 m 1 m 1 9", true},
    };
    for (const auto& [line, refused] : cases) {
        start_afresh();
        lay_down();
        const std::string saved = home.read(state_file);
        home.write(state_file, saved.substr(0, saved.rfind("end\n")) + line + "\nend\n");
        EXPECT_EQ(run("").err.find("is refused") != std::string::npos, refused) << line;
        EXPECT_THAT(run(line + '\n').out, HasSubstr(refused ? ": Args = S#" : "SET: OK")) << line;
    }
}

// A saved state written before these labels were refused loads every other setting of their lines,
// and leaves one label to a column.
TEST_F(State, AnOlderLabelThatCannotBeUsedGivesWayToTheFirstOne) {
    struct Case {
        std::string lines;   // put at the end of an older saved state
        std::string loaded;  // what the saved state holds once it has loaded
        int named = 1;       // the one of those lines that the error stream names first
        int reports = 1;
    };
    const Case cases[] = {
        {"mset 6 = 20 3 0.600000 999 0.500000 1000 100 250 200 1 4",
         "mset 6 mot6 20 3 0.600000 999 0.500000 1000 100 250 200 1 4"},
        {"sset 4 format 18 2 d 1 * 2 5", "sset 4 CH4 18 2 d 1 * 2 5"},
        {"sset 4 TTH 18 2 d 1 * 2 5", "sset 4 CH4 18 2 d 1 * 2 5"},
        {"iset 2 = 18 3 a 1 s 3 6", "iset 2 TIM.I 18 3 a 1 s 3 6"},
        {"i1sset 3 IFormat 18 1 m 2 m 1 9", "i1sset 3 CTS.B1 18 1 m 2 m 1 9"},
        {"i2set 1 = 17 4 m 1 d 7 8", "i2set 1 MON.B2 17 4 m 1 d 7 8"},
        {"mset 6 REL 20 3 0.600000 999 0.500000 1000 100 250 200 1 4",
         "mset 6 mot6 20 3 0.600000 999 0.500000 1000 100 250 200 1 4"},
        {"mset 6 5 20 3 0.600000 999 0.500000 1000 100 250 200 1 4",
         "mset 6 mot6 20 3 0.600000 999 0.500000 1000 100 250 200 1 4"},
        {"i1sset 3 MC01 16 3 i 1 i 1 9", "i1sset 3 CTS.B1 16 3 i 1 i 1 9"},
        // Of two columns with one label, the later gives way, also behind the earlier on its line.
        {"sset 5 foo 6 1 i 1 i 1 9\nsset 6 foo 6 2 i 1 i 1 9", "sset 6 CH6 6 2 i 1 i 1 9", 2},
        {"sset 5 foo 6 1 i 1 i 1 9; sset 6 foo 6 2 i 1 i 1 9", "sset 6 CH6 6 2 i 1 i 1 9"},
        // A column that holds its first label keeps it, whichever was set first: the line named is
        // that of the column that gives way.
        {"sset 1 CTS 18 2 d 1 * 2 5\nsset 3 CTS 6 3 i 1 i 1 9", "sset 1 MON 18 2 d 1 * 2 5"},
        {"sset 3 MON 18 2 d 1 * 2 5\nsset 1 MON 6 1 i 1 i 1 9", "sset 3 CTS 18 2 d 1 * 2 5"},
        // Also to a motor out of use that was left out, for it had its first label.
        {"i1sset 1 mot12 16 1 i 1 i 1 9\niformat H CTS.B1 mot12", "i1sset 1 MON.B1 16 1 i 1 i 1 9"},
        // Its first label may be another's, which gives way in turn.
        {"i1sset 1 CTS.B1 16 1 i 1 i 1 9\ni1sset 3 MC01 16 3 i 1 i 1 9",
         "i1sset 1 MON.B1 16 1 i 1 i 1 9", 2, 2},
    };
    for (const auto& [lines, loaded, named, reports] : cases) {
        start_afresh();
        lay_down();
        // As older builds wrote it, with no line for a motor out of use.
        std::string state;
        for (const std::string& line : lines_of(home.read(state_file))) {
            const bool out_of_use = line.starts_with("mset ") && std::stoi(line.substr(5)) > 8;
            if (line != "end" && !out_of_use) state += line + '\n';
        }
        const auto number = std::ranges::count(state, '\n') + named;
        home.write(state_file, state + lines + "\nend\n");
        const Result result = run("");
        EXPECT_THAT(result.err,
                    HasSubstr("Line " + std::to_string(number) + " of c:\\mirvo\\mrv_vars.: \""))
            << lines;
        EXPECT_EQ(occurrences(result.err, "cannot be a label"), reports) << lines;
        const std::string saved = home.read(state_file);
        EXPECT_THAT(saved, HasSubstr(loaded + '\n')) << lines;
        // It has loaded for good: saving again changes nothing.
        run("");
        EXPECT_EQ(home.read(state_file), saved) << lines;
    }
}

// The lists of the same older file name the column by the label that it had there.
TEST_F(State, AColumnWhoseOlderLabelIsReplacedIsPrintedAsBefore) {
    struct Case {
        std::string setting;  // the line that replaces the one of the same column
        std::string list;
        std::string printed;
    };
    const Case cases[] = {
        {"mset 6 = 8 6 0.600000 206 0.500000 1000 100 250 200 1 4", "format H K L = TTH",
         "format H K L TTH mot6 \n"},
        {"sset 4 FORMAT 6 4 i 1 i 1 9", "format H format TTH", "format H CH4 TTH \n"},
        // The list's own word is no name of a column.
        {"mset 6 Format 8 6 0.600000 206 0.500000 1000 100 250 200 1 4", "format H K L TTH",
         "format H K L TTH \n"},
        {"iset 3 iformat 16 3 i 1 i 1 9", "iformat H IFormat TTH",
         "iformat H K L CTS.I TTH TH PHI CHI \n"},
        {"mset 6 REL 8 6 0.600000 206 0.500000 1000 100 250 200 1 4", "format H K L REL TTH",
         "format H K L TTH mot6 \n"},
        // There its first label names no column.
        {"i1sset 3 MC01 16 3 i 1 i 1 9", "iformat H CTS.B1", "iformat H K L TTH TH PHI CHI \n"},
    };
    for (const Case& c : cases) {
        start_afresh();
        lay_down();
        run("");
        std::vector<std::string> lines = lines_of(home.read(state_file));
        const std::string column = c.setting.substr(0, c.setting.find(' ', 5) + 1);
        for (std::string& line : lines) {
            if (line.starts_with(column)) line = c.setting;
            if (line.starts_with(c.list.substr(0, c.list.find(' ') + 1))) line = c.list;
        }
        std::string state;
        for (const std::string& line : lines) state += line + '\n';
        home.write(state_file, state);
        EXPECT_THAT(run("save\n").err, HasSubstr("cannot be a label")) << c.setting;
        EXPECT_THAT(home.read(state_file), HasSubstr(c.printed)) << c.setting;
    }
}

// An older build wrote the lists of a first column labelled "=" as it wrote any other.
TEST_F(State, AnOlderListWhoseFirstNameIsEqualsIsStillAList) {
    lay_down();
    home.write(state_file,
               "nscl = 4\n"
               "sset 1 = 6 1 i 1 i 1 9\n"
               "i1sset 1 = 16 1 i 1 i 1 9\n"
               "format = TTH \n"
               "iformat = CTS.I TTH \n" +
                   data_place + "end\n");
    const Result result = run("v\n");
    EXPECT_THAT(result.err, HasSubstr("Line 2 of c:\\mirvo\\mrv_vars.: \"=\" cannot be a label"));
    EXPECT_THAT(result.err, Not(HasSubstr("damaged")));
    EXPECT_THAT(home.read(state_file), HasSubstr("\nformat MON TTH \niformat MON.B1 CTS.I TTH \n"));
}

// An older label names its column only in the lists of the file that held it.
TEST_F(State, AReplacedLabelNamesNothingOutsideItsOwnFile) {
    const std::string older = "mset 6 = 8 6 0.600000 206 0.500000 1000 100 250 200 1 4\n";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"form h =\n", "v\n", "format H \n"},
        {"", "form h =\n", "format H \n"},
        // The initialisation script replaces one of its own, which names the column there.
        {older + "form h =\n", "v\n", "format H mot6 \n"},
        {older + "form h =\n", "slot\nform h k =\n", "format H K \n"},
        {older, "form h =\n", "format H \n"},
    };
    for (const auto& [init, typed, saved] : cases) {
        start_afresh();
        lay_down();
        home.write(state_file, older + data_place + "end\n");
        home.write("c/mirvo/mrv_init.", init + "end\n");
        run(typed);
        EXPECT_THAT(home.read(state_file), HasSubstr('\n' + saved)) << init << typed;
    }
}

// No piece of a line may pass for a command of its own.
TEST_F(State, AScriptLineThatIsTooLongIsLeftOut) {
    const std::string script = "ti = 5\nwh" + std::string(156, ' ') + "ti = 7\n";
    lay_down();
    home.write("c/mirvo/mrv_init.", script + "end\n");
    home.write("commands_in_a_file_whose_name_is_long", script + "ti =\n");
    const std::pair<Result, const char*> cases[] = {
        {run("ti =\n"), "Line 2 of c:\\mirvo\\mrv_init. is too long"},
        {run_as_file(script + "ti =\n"), "Line 2 of commands is too long"},
        {run("ex commands_in_a_file_whose_name_is_long\n"),
         "Line 2 of commands_in_a_file_whose_name_is_long is too long"},
        // Behind the two lines that every session here begins with.
        {run(script + "ti =\n"), "Line 4 of standard input is too long"},
    };
    for (const auto& [result, report] : cases) {
        EXPECT_THAT(result.err, HasSubstr(report));
        EXPECT_THAT(result.out, HasSubstr("ti = 5.000000\n"));
    }
    // The lines behind one that a pipe hands over in pieces are run, all of them.
    EXPECT_THAT(run("ti = 9" + std::string(70000, ' ') + "\nti = 7\n").out, HasSubstr("set to 7"));
    // Nor does the end of one that is so long that a pipe hands it over in pieces.
    Process program(home);
    program.type(no_questions);
    program.await("# set to");
    program.type(std::string(65536, ' '));
    program.await(": ");
    program.type("ti = 7\n");
    program.end_input();
    EXPECT_EQ(program.wait(), 0);
    EXPECT_THAT(program.heard(), Not(HasSubstr("set to 7")));
    // Nor do the numbers that a command asks for come partly from one that was left out: the
    // question is asked again.
    const Result asked = run_as_file("cset\n9 " + std::string(170, ' ') + "0\n9 0 8\n");
    EXPECT_EQ(occurrences(asked.out, "CSET: Enter"), 2);
    EXPECT_THAT(asked.out, HasSubstr("CSET: F=8, N=9, A= 0"));
}

// The longest command line is 158 characters, in a script and from a pipe alike.
TEST_F(State, ACommandLineHoldsAtMost158Characters) {
    const auto line = [](std::size_t length) { return "ti = 5" + std::string(length - 6, ' '); };
    for (const char* from : {"", "<"}) {
        EXPECT_THAT(run(from + line(158) + "\n").out, HasSubstr("ti set to 5")) << from;
        const Result result = run(from + line(159) + "\n");
        EXPECT_THAT(result.out, Not(HasSubstr("ti set to 5"))) << from;
        EXPECT_THAT(result.err, HasSubstr("is too long, and is left out")) << from;
    }
}

// A NUL byte would end a line of a file where it stands, unseen: it is dropped, as from a pipe.
TEST_F(State, AFilesLineIsReadAsAPipedLineIs) {
    const std::string lines = std::string("lm 1 -5 5") + '\0' + "x\nlm 2 -6 6" + '\0' + '\n';
    const std::string shown = "lm\n";
    const struct {
        std::string typed;
        std::string script;  // the initialisation script
        std::string refusal;
    } cases[] = {
        {lines + shown, "end\n", "FORMAT? 5x"},
        {'<' + lines + shown, "end\n", "FORMAT? 5x"},
        {shown, lines,
         "Line 1 of c:\\mirvo\\mrv_init. is refused, and what it would set stays as it was: lm 1 "
         "-5 5x\n"},
    };
    for (const auto& [typed, script, refusal] : cases) {
        start_afresh();
        lay_down();
        home.write("c/mirvo/mrv_init.", script);
        const Result result = run(typed);
        EXPECT_THAT(result.out + result.err, HasSubstr(refusal));
        EXPECT_THAT(result.out, HasSubstr("  TTH     0.00     0.00\n   TH    -6.00     6.00\n"))
            << refusal;
    }
}

// However long, a line of a file is left out alone, and the lines behind it are run.
TEST_F(State, AScriptLineOfAnyLengthIsLeftOutAlone) {
    const std::string script = "ti = 5\n" + std::string(70000, 'x') + "\nti = 7\n";
    EXPECT_THAT(run_as_file(script + "ti =\n").out, HasSubstr("ti = 7.000000\n"));
    lay_down();
    home.write(state_file, script + "end\n");
    const Result result = run("ti =\n");
    EXPECT_THAT(result.out, HasSubstr("ti = 7.000000\n"));
    EXPECT_THAT(result.err, HasSubstr("Line 2 of c:\\mirvo\\mrv_vars. is too long"));
}

// Only a line that is not understood, or a missing end, makes a saved state damaged: a line that is
// too long is said to be so, and the rest loads.
TEST_F(State, ASavedStateIsDamagedWhereALineIsNotUnderstoodOrItsEndIsMissing) {
    lay_down();
    const std::string saved = home.read(state_file);
    const std::string settings = saved.substr(0, saved.rfind("end\n"));
    const std::string too_long(200, 'x');
    const std::pair<std::string, bool> states[] = {
        {too_long + "\nti = 7\nend\n", false},
        {"ti = 7\nnosuch 1\nend\n", true},
        {"ti = 7\nnosuch = 1\nend\n", true},
        {"ti = 7\n" + too_long + "\n", true},
    };
    for (const auto& [ending, damaged] : states) {
        home.write(state_file, settings + ending);
        const Result result = run("ti =\n");
        EXPECT_THAT(result.out, HasSubstr("ti = 7.000000\n")) << ending;
        EXPECT_EQ(result.err.find("is damaged or lacks its end line") != std::string::npos, damaged)
            << ending;
    }
}

// What follows the first 65,536 characters of a file's line is still that line.
TEST_F(State, TheEndOfAVeryLongLineOfAFileIsPartOfIt) {
    const std::string long_line(65536, 'x');
    const Result result = run_as_file(long_line + "ti = 9\nti = 7\n");
    EXPECT_THAT(result.out, HasSubstr("ti set to 7"));
    EXPECT_THAT(result.out, Not(HasSubstr("ti set to 9")));
    home.write("c/mirvo/scans", long_line + "tt 9\ntt 7\n");
    EXPECT_THAT(run("ds\np 1 3\n.\n").out, HasSubstr(" 1> Undefined\n 2> tt 7\n 3> Undefined\n"));
}

// A device may never end a line: it is given up on there, and nothing after it is taken. So it is
// when the line holds only the NUL bytes that a command file's line drops.
TEST_F(State, ADeviceIsGivenUpOnInALineLongerThanAnyFilesLine) {
    const std::pair<const char*, const char*> readers[] = {
        {"ex fifo\n", "ti set to 7"},
        {"gs fifo\nds\np 2 2\n.\n", " 2> ti = 7"},
    };
    for (const char filler : {'x', '\0'}) {
        const std::string text = std::string(70000, filler) + "\nti = 7\n";
        for (const auto& [lines, read_on] : readers) {
            start_afresh();
            lay_down();
            const Fifo fifo(home.path("fifo"), text);
            const Result result = run(lines);
            EXPECT_THAT(result.err,
                        HasSubstr("Line 1 of fifo is too long, and is left out: the rest of "
                                  "that device is not read\n"))
                << lines;
            EXPECT_THAT(result.out + result.err, Not(HasSubstr(read_on))) << lines;
        }
    }
}

// Cut to fit, an entry could be another command: it is not kept at all.
TEST_F(State, AStoredEntryThatDoesNotFitIsLeftOut) {
    const std::string cut_short = "tt 5" + std::string(75, ' ') + "0";
    const std::tuple<std::string, std::string, std::string> files[] = {
        {"scans", cut_short + "\n", "Line 1 of c:\\mirvo\\scans is too long"},
        {"alias", "go\n" + cut_short + "\n", "Line 2 of c:\\mirvo\\alias is too long"},
        {"alias", "x\nv\ngotoolongn\ntt 5\n", "Line 3 of c:\\mirvo\\alias is too long"},
    };
    for (const auto& [name, content, report] : files) {
        start_afresh();
        lay_down();
        home.write("c/mirvo/" + name, content);
        EXPECT_THAT(run("sc 1\ngo\ngotoolong\n").err, HasSubstr(report));
        EXPECT_THAT(circles(), Each(0)) << content;
    }
    // Nor is an answer to the list editor, which then waits for another.
    expect_exchanges({
        {"ds\n7\ntt " + std::string(100, '1') + "\n\ntt 8\n.", " 8> tt 8"},
        {"<ds\n7\ntt " + std::string(100, '1') + "\n\ntt 8\n.", " 8> tt 8"},
        {"da\n3\ngotoolongn -> v\n.\ngotoolong", "refused: gotoolongn", "cmd="},
    });
}

TEST_F(State, ATitleTooLongToSaveWholeComesBackCutAtItsEnd) {
    // Each ";" takes two places in the saved state, so the line ends before the title does.
    const std::string semicolons(74, ';');
    const Result saved = run("title\n" + std::string(17, '\b') + semicolons + "xy;z\n\n");
    EXPECT_THAT(saved.err, HasSubstr("exp is too long to save whole, and its end is left out"));
    EXPECT_THAT(run("").out, HasSubstr("\n" + semicolons + "xy \n"));
}

TEST_F(State, EverySettingCommandMakesTheNextSaveWrite) {
    std::string lines = "save\nsave\n";
    for (const char* line : {"mset 6 AX 8 6 1 1 1 1 1 1 1 1", "minh 6 off", "lm 1 0 9",
                             "sset 1 M 6 1 i 1 i 1", "mcset 1 2 3", "ed vi", "dv 0 0 1", "phd"})
        lines += line + std::string("\nsave\n");
    EXPECT_EQ(occurrences(run(lines).out, "Parameters saved"), 1 + 8 + 1);
}

TEST_F(State, ReflectionsDoNotDependOnTheMonochromatorBeingThere) {
    run("minh mcr off\nmot mcr 7\nefix = 0\n");
    home.write("sim.conf", "empty = 8\n");
    EXPECT_THAT(run("end\n\n").out, HasSubstr("Good Bye"));
    EXPECT_THAT(home.read(state_file), HasSubstr("or 1 4.000000 0.000000 0.000000 69.189470"));
}

TEST_F(State, RestartLoadsOtherSettingsButKeepsTheFiles) {
    home.write("other", "ti = 5\ndf = elsewhere\n# = 7\nend\n");
    const Result result = run("rest other\nti =\n# =\nfi\n");
    EXPECT_THAT(result.out, HasSubstr("ti = 5.000000\n"));
    EXPECT_EQ(number_after(result.out, "# = "), first_run);
    EXPECT_THAT(result.out, Not(HasSubstr("elsewhere")));
}

TEST_F(State, ListsOutliveTheSessionAndGoThroughTheEditor) {
    run("ds\n3\ntt 10\n.\nda\n1\nhome -> mv 0 0 0 0\n.\n");
    const Result result = run_with_input(home, no_questions + "home\nes\nsc 3\nec\n",
                                         {.settings = {"EDITOR=sed -i s/10/12/;s/^end/-/"}});
    EXPECT_THAT(result.out, HasSubstr("cmd=mv 0 0 0 0"));
    EXPECT_THAT(result.out, HasSubstr("Executing No. 3:  tt 12"));
    EXPECT_THAT(result.out, HasSubstr("Negative scattering"));
}

TEST_F(State, AStartUpScriptMovesAndCountsNothing) {
    lay_down();
    home.write("c/mirvo/mrv_init.",
               "tt 20\nasc 10 5 0 0 1 0 0 0 3 100\nbr 1 1 1 1000\npkup 1 -th 0.04 5 1000\nend\n");
    EXPECT_THAT(circles(), Each(0));
    EXPECT_THAT(records(), IsEmpty());
    // Nor does it store a reflection from a line-up that it did not make, after a real one either.
    run("br 4 0 0\nlup th 0.02 5 1000\nmot phi 20\nslot\n");
    EXPECT_THAT(home.read(state_file),
                HasSubstr("or 1 4.000000 0.000000 0.000000 69.189470 0.000000"));
}

// What the fuzzer has found, and its kin.
TEST_F(State, NoScriptStartsItselfForEver) {
    const std::pair<const char*, const char*> cases[] = {
        {";;;;;;;;;;;;;;;\nslot ;;;\n", "ga c:\\mirvo\\mrv_init.\nslot\n"},
        {"end; slot\n", "slot\n"},
        {"end; rest c:\\mirvo\\mrv_vars.\n", ""},
        {"ex nothing_here; ex c:\\mirvo\\mrv_init.\n", "ex c:\\mirvo\\mrv_init.\n"},
    };
    for (const auto& [script, typed] : cases) {
        std::filesystem::remove_all(home.path("c"));
        lay_down();
        home.write("c/mirvo/mrv_init.", script);
        EXPECT_THAT(run(typed + std::string("-\n")).out, HasSubstr("Negative scattering"))
            << script;
    }
}

TEST_F(State, AStartUpScriptIsToldWhatItMayNotDoAndGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"rest c:\\mirvo\\mrv_vars.", "RESTART: Not allowed in a start-up script"},
        {"slot", "SLOTS: Not allowed in a start-up script"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(command);
        std::filesystem::remove_all(home.path("c"));
        lay_down();
        home.write("c/mirvo/mrv_init.", command + std::string("\nti = ti + 1\n"));
        // Once as the program starts, and once more in a replay.
        const Result result = run("slot\nti =\n");
        EXPECT_EQ(occurrences(result.err, complaint), 2);
        EXPECT_EQ(number_after(result.out, "ti = "), 100002);
    }
    // A command file hands over to the script, as to another file of `ex`, and says so.
    EXPECT_THAT(run_as_file("slot\nti = 7\n").err,
                HasSubstr("SLOTS: The rest of the command file is not run"));
    // The saved state is told, too, when there is no initialisation script for it to replay.
    std::filesystem::remove(home.path("c/mirvo/mrv_init."));
    home.write("c/mirvo/mrv_vars.", "slot\nend\n");
    EXPECT_THAT(run_with_input(home, "").err, HasSubstr("SLOTS: Not allowed in a start-up script"));
}

// Nothing moves in a replay, so a failure there keeps nothing behind it from being set.
TEST_F(State, AFailureInTheInitialisationScriptKeepsNoSettingBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"lup 9 0.1 3 100\nlm 1 -5 55\n",
         "Line 1 of c:\\mirvo\\mrv_init. failed, and the replay goes on: lup 9 0.1 3 100"},
        {"lup 9 0.1 3 100; lm 1 -5 55\n",
         "Line 1 of c:\\mirvo\\mrv_init. failed, and the replay goes on: lup 9 0.1 3 100"},
        {"ti = 2\nex nowhere\nlm 1 -5 55\n",
         "Line 2 of c:\\mirvo\\mrv_init. failed, and the replay goes on: ex nowhere"},
        {"lm 2 -1 1\nasc 10 5 0 0 0.1 0.05 0 0 3 1000; lm 1 -5 55\n",
         "Line 2 of c:\\mirvo\\mrv_init. failed, and the replay goes on: asc 10 5 0 0 0.1 0.05 0 0 "
         "3 1000"},
        // Nor does a scan that runs only as a list entry, nor does it take a typed line for its
        // heading.
        {"vlup 4 0 0 as 2 3 100; lm 1 -5 55\n",
         "Line 1 of c:\\mirvo\\mrv_init. failed, and the replay goes on: vlup 4 0 0 as 2 3 100"},
    };
    for (const auto& [script, complaint] : cases) {
        SCOPED_TRACE(script);
        std::filesystem::remove_all(home.path("c"));
        lay_down();
        home.write("c/mirvo/mrv_init.", script);
        const Result started = run("");
        EXPECT_EQ(occurrences(started.err, complaint), 1);
        EXPECT_THAT(started.out, HasSubstr("enq set to 0"));
        EXPECT_THAT(home.read(state_file), HasSubstr("lm 1 -5.000000 55.000000\n"));
        const Result replayed = run("lm 1 0 90\nslot\n");
        EXPECT_EQ(occurrences(replayed.err, complaint), 2);
        EXPECT_THAT(home.read(state_file), HasSubstr("lm 1 -5.000000 55.000000\n"));
    }
    // Nor does a failure of the command file whose place the script takes.
    home.write("c/mirvo/mrv_init.", "lm 1 -5 55\n");
    run_as_file("lm 1 0 90\nslot; lup 9 0.1 3 100\n");
    EXPECT_THAT(home.read(state_file), HasSubstr("lm 1 -5.000000 55.000000\n"));
}

// A restart takes the place of the command file that named it, and what failed there is left
// behind with the file: both scripts make every setting, and the prompt works.
TEST_F(State, ARestartLeavesTheFailureOfItsCommandFileBehind) {
    for (const std::string failure : {"lup 9 0.1 3 100", "pkup 1 -th 0.04 5 1000", "sc 7",
                                      "asc 20 10 0 0 1 0 0 0 3 100", "ex elsewhere"}) {
        SCOPED_TRACE(failure);
        start_afresh();
        lay_down();
        home.write("c/mirvo/mrv_init.", "lm 2 -7 70\n");
        home.write("foo", "lm 1 -10 90\nend\n");
        home.write("commands", "rest foo; " + failure + '\n');
        const Result result = run("lm tth 0 12.5\nex commands\nmv 5 2 0 0\n");
        EXPECT_THAT(result.err, Not(HasSubstr("damaged")));
        const std::string saved = home.read("foo");
        EXPECT_THAT(saved, HasSubstr("lm 1 -10.000000 90.000000\n"));
        EXPECT_THAT(saved, HasSubstr("lm 2 -7.000000 70.000000\n"));
        EXPECT_THAT(circles(), Near({5, 2, 0, 0}));
    }
}

// Nobody sees what a replay prints, so the error stream names each line that its command refused or
// failed, once, however the command said so: at a start, and in the replay of `slot`.
TEST_F(State, EveryReplayedLineThatIsNotMadeIsNamedOnce) {
    const char* refused = "is refused, and what it would set stays as it was";
    const char* failed = "failed, and the replay goes on";
    struct Case {
        std::string before;  // lines of the initialisation script in front of the one named
        std::string line;
        const char* said;
        std::string after = "";
        std::string conf = "\n";
    };
    const Case cases[] = {
        {"", "or 21 1 0 0 30 15 0 0", refused},
        {"", "sor 1 21", refused},
        {"", "mcset 22 1 2 3", refused},
        {"", "mcset 1 300", refused},
        {"", "mod 7", refused},
        {"", "ci 190 0", refused},
        {"", "cma", refused},
        {"lm 1 0 10\n", "tt 50", refused},
        {"", "ti = nosuch", refused},
        {"", "ti = 1 / 0", refused},
        {"", "ti = 2 ** 3", refused},
        {"", "hset d*", refused},
        {"", ",i = 7.000000", "is not understood, and is left out"},
        // The reflection is stored with a stand-in for the wave vector, which it needs twice.
        {"efix = 7\n", "or 1 1 0 0 30 15 0 0", failed},
        {"nmot = 9\n", "mset 9 mot9 20 1 1 2000 0.5 1000 100 250 2000 0 4", failed, "\nnmot = 8",
         "empty = 20\n"},
        {"", "pow 10 1 0 1 5 0.0001", failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        start_afresh();
        home.write("sim.conf", c.conf);
        lay_down();
        home.write("c/mirvo/mrv_init.", c.before + c.line + c.after + "\nend\n");
        const std::string number = std::to_string(std::ranges::count(c.before, '\n') + 1);
        const std::string report =
            "Line " + number + " of c:\\mirvo\\mrv_init. " + c.said + ": " + c.line + '\n';
        const Result started = run("");
        EXPECT_EQ(occurrences(started.err, report), 1);
        EXPECT_EQ(occurrences(started.err, " of c:\\mirvo\\mrv_init."), 1);
        EXPECT_EQ(occurrences(run("slot\n").err, report), 2);
    }
}

// A command that names a script leaves the rest of its line as it was: typed, or read from a file.
TEST_F(State, TheRestOfALineThatNamesAFileRunsBeforeIt) {
    lay_down();
    for (const std::string names : {"slot", "rest c:\\mirvo\\mrv_vars.", "ec"}) {
        for (const bool in_a_file : {false, true}) {
            SCOPED_TRACE(names + (in_a_file ? " in a file" : ""));
            std::filesystem::remove(home.path("sim.positions"));
            const std::string line = names + "; mv 0 0 0 2\n";
            if (in_a_file) home.write("commands", line);
            const Result result =
                run_with_input(home, no_questions + (in_a_file ? "ex commands\n" : line),
                               {.settings = {"EDITOR=true"}});
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_THAT(circles(), Near({0, 0, 0, 2}));
        }
    }
    // A command file named behind a script is refused on the typed line, and the script replays.
    home.write("c/mirvo/mrv_init.", "lm 1 -5 55\n");
    const Result result = run("lm 1 0 90\nslot; ex nowhere\n");
    EXPECT_THAT(result.out, HasSubstr("EXEC: No 'exec' allowed now"));
    EXPECT_THAT(result.err, Not(HasSubstr("failed")));
    EXPECT_THAT(home.read(state_file), HasSubstr("lm 1 -5.000000 55.000000\n"));
}

// The restart begins when the rest of its line is over, typed or read from a file: it keeps what
// that rest made, and finds the script gone if that rest took it away.
TEST_F(State, ARestartBeginsFromWhatTheRestOfItsLineLeft) {
    const struct {
        std::string line;
        std::string typed;
        std::string expected;
    } cases[] = {
        {"rest foo; ds\n11\nwh\n.\n", "sc 11\n", "Executing No. 11:  wh"},
        {"rest foo; da\n7\nhere -> wh\n.\n", "here\n", "cmd=wh"},
        {"rest foo; ! rm foo\n", "", "RESTART: cannot open file foo"},
    };
    for (const auto& [line, typed, expected] : cases) {
        for (const bool in_a_file : {false, true}) {
            SCOPED_TRACE(line + (in_a_file ? " in a file" : ""));
            start_afresh();
            home.write("foo", "ti = 4\nend\n");
            home.write("commands", line);
            const Result result = run((in_a_file ? "ex commands\n" : line) + typed + "-\n");
            EXPECT_THAT(result.out, HasSubstr(expected));
            EXPECT_THAT(result.out, HasSubstr("Negative scattering"));
        }
    }
}

// A script that a line names would take the rest of the line into its replay, were it begun before
// the line is over: so the line names no other file or script behind it.
TEST_F(State, ALineEndsWithTheScriptThatItNames) {
    const struct {
        const char* line;
        const char* refusal;
        double ti;
    } cases[] = {
        {"rest foo; rest bar", "RESTART: Not allowed", 4},
        {"rest foo; slot", "SLOTS: Not allowed", 4},
        {"slot; rest foo", "RESTART: Not allowed", 13},
    };
    for (const auto& [line, refusal, ti] : cases) {
        for (const bool in_a_file : {false, true}) {
            SCOPED_TRACE(line + std::string(in_a_file ? " in a file" : ""));
            start_afresh();
            lay_down();
            home.write("c/mirvo/mrv_init.", "ti = ti + 3\n");
            home.write("foo", "ti = 1\nend\n");
            home.write("bar", "ti = 2\nend\n");
            home.write("commands", std::string(line) + '\n');
            const Result result =
                run("ti = 10\n" + std::string(in_a_file ? "ex commands" : line) + "\nti =\n");
            EXPECT_THAT(result.err, HasSubstr(refusal));
            EXPECT_EQ(number_after(result.out.substr(result.out.rfind("ti =")), "ti = "), ti);
            EXPECT_EQ(home.read("bar"), "ti = 2\nend\n");
        }
    }
}

TEST_F(State, DamagedFilesGiveAMessageAndAWorkingPrompt) {
    for (const std::string name : {"mrv_vars.", "scans", "alias"}) {
        std::filesystem::remove_all(home.path("c"));
        lay_down();
        home.write("c/mirvo/" + name, std::string(500, '\xFE') + std::string("\n\0\1 = =\n", 8));
        const Result result = run("-\n");
        EXPECT_THAT(result.err, HasSubstr(name));
        EXPECT_THAT(result.out, HasSubstr("Negative scattering"));
    }
}

// Cut to fit, a name would be another file's.
TEST_F(State, ANameTooLongToKeepWholeIsRefused) {
    const std::string cut(29, 'n');
    const std::string name = cut + "x";
    const std::string refused = "Name of more than 29 characters refused: " + name + "\n";
    const std::string script = "ti = 7\nend\n";
    const auto fresh = [&] {
        start_afresh();
        lay_down();
        home.write(cut, script);
    };
    fresh();
    EXPECT_THAT(run("gs " + cut + "\n").out, HasSubstr("Parameters Read from File: " + cut + "\n"));
    fresh();
    run("v\n");
    const std::string state = home.read(state_file);

    // At the prompt, in a list, in a command file and (behind "%") in the initialisation script.
    for (const std::string& lines :
         {"gs " + name, "ga " + name, "fi " + name, "fi " + name + " p", "rest " + name,
          "ed " + name, "cty " + name, "gm " + name, "ds\n1\nga " + name + "\n.\nsc 1",
          "<gs " + name, "%sf = " + name, "%df = " + name, "%lf = " + name}) {
        fresh();
        if (lines.starts_with('%')) home.write("c/mirvo/mrv_init.", lines.substr(1) + "\nend\n");
        const Result result = run(lines.starts_with('%') ? "v\n" : lines + '\n');
        EXPECT_THAT(result.out + result.err, HasSubstr(refused)) << lines;
        EXPECT_EQ(home.read(cut), script) << lines;
        EXPECT_EQ(home.read(state_file), state) << lines;
    }

    // On the command line it is refused before anything is written, even at a first start. The
    // home then holds only what the program said on its error stream.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{BIN_DIR "/mirvo", name}, {BIN_DIR "/mirvo", "x", name}}) {
        const Home untouched;
        const Result result = run_with_input(untouched, "", {.words = words});
        EXPECT_NE(result.status, 0);
        EXPECT_THAT(result.err, HasSubstr(refused));
        std::vector<std::filesystem::path> left;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(untouched.path()))
            left.push_back(entry.path().filename());
        EXPECT_THAT(left, ElementsAre("errors"));
    }
}

// A data path under which no data file can be opened is not kept. A start that finds one in the
// saved state, or none, says so and comes to the prompt with the first path, for `fi` to set
// another.
TEST_F(State, ADataPathThatCannotBeUsedIsNotKept) {
    // Typed, in a command file and in a list.
    for (const std::string lines :
         {"fi bar p", "fi bar/x d", "<fi bar p", "ds\n1\nfi bar p\n.\nsc 1"}) {
        start_afresh();
        lay_down();
        run(lines + '\n');
        const Result result = run("fi\n");
        EXPECT_THAT(result.out, HasSubstr("DATA file = c:\\data\\r0\\scan.")) << lines;
        EXPECT_THAT(result.err, Not(HasSubstr("data file can be opened"))) << lines;
    }
    // A damaged path, and a file cut short in front of its path.
    for (const std::string path : {"dp = c:7data\\r", ""}) {
        start_afresh();
        lay_down();
        std::string state;
        int number = 0;
        for (const std::string& line : lines_of(home.read(state_file))) {
            if (line.starts_with("dp = ") && path.empty()) break;
            state += (line.starts_with("dp = ") ? path : line) + '\n';
            if (line.starts_with("dp = ")) number = std::ranges::count(state, '\n');
        }
        home.write(state_file, state);
        const std::string said = path.empty() ? "\n\ano data file can be opened as 0\\scan.001"
                                              : "\n\aLine " + std::to_string(number) +
                                                    " of c:\\mirvo\\mrv_vars.: no data file can "
                                                    "be opened as c:7data\\r0\\scan.001";
        for (const std::string& report : {said, std::string("as 0\\scan.101: the data path")}) {
            const Result result = run("-\n");
            EXPECT_THAT(result.err, HasSubstr(report)) << path;
            EXPECT_THAT(result.out, HasSubstr("NO DATA FILE IS OPEN!")) << path;
            EXPECT_THAT(result.out, HasSubstr("Negative scattering")) << path;
        }
        run("fi c:\\data\\r p\n");
        EXPECT_THAT(run("").err, Not(HasSubstr("data file can be opened"))) << path;
    }
}

TEST_F(State, RunsFillOneDirectoryAfterAnother) {
    const std::string scan = "asc 0 0 0 0 0 0 0 0 1 100\n";
    run("acd = 2\n# = 1000\n" + scan + scan);
    EXPECT_THAT(rows_of(home.read("c/data/r500/scan1.001")), SizeIs(1));
    const Result result = run_with_input(home, scan + "\n");
    EXPECT_THAT(result.out, HasSubstr("WARNING:  file c:\\data\\r501\\scan1.002 already exists."));
    EXPECT_THAT(rows_of(home.read("c/data/r501/scan1.002")), SizeIs(1));
}

TEST_F(State, TheEndOfInputIsNoAnswerToTheOverwriteWarning) {
    run("asc 0 0 0 0 0 0 0 0 3 100\n");
    run("asc 0 0 0 0 0 0 0 0 1 100\n");
    EXPECT_THAT(records(), SizeIs(3));
}

}  // namespace
}  // namespace mirvo::test
