// A command that does not run takes the answers written for it, as it would running: its answers
// never run as commands, and the operator's next commands are not taken for answers.
#include <algorithm>
#include <regex>

#include "rig/lab.h"
#include "shell/language/command_table.h"

namespace mirvo::test {
namespace {

constexpr const char* probes = "probe1\nprobe2\nprobe3\n";
constexpr const char* older_run = "an older run\n";

// A command line of the program, the lines that it asks for, and what has to be there first.
struct Dialogue {
    const char* line;
    const char* answers;
    const char* setup = "";
    // Read by the line editor, which takes them from the keyboard even while a command file runs.
    bool typed = false;
    bool data_file_exists = false;  // so that a scan or a header asks before it overwrites
};

Dialogue read(const char* line, const char* answers, const char* setup = "") {
    return {line, answers, setup};
}

Dialogue typed(const char* line, const char* answers, const char* setup = "",
               bool data_file_exists = false) {
    return {line, answers, setup, true, data_file_exists};
}

void PrintTo(const Dialogue& dialogue, std::ostream* out) { *out << dialogue.line; }

// Where the dialogue stands, run and not run. Each `{}` takes the dialogue's line, and the lines of
// a command file begin with "<".
struct Way {
    const char* name;
    const char* running;
    const char* passing;
    bool checks_run = false;  // there the first rows of the table run, and are only checked
};

const Way ways[] = {
    {"behind a failure", "{}", "lup 9 0.1 3 100; {}", true},
    {"on a line that a number gave up", "{}", "mv 1x 0 0 0; {}"},
    {"behind a refused alias", "{}", "aa; {}"},
    // What stands behind `sc` is in the list's checks, but it is no entry of the list.
    {"behind a list on its line", "ds\n49\n{}\n.\nsc 49", "sc 50; {}", true},
    {"in a list held by an abort", "ds\n49\n{}\n.\nsc 49",
     "ds\n48\nmv 1x 0 0 0\n\n{}\n.\nsc 48 49"},
    {"in an entry that an abort gave up", "ds\n49\n{}\n.\nsc 49",
     "ds\n49\nmv 1x 0 0 0; {}\n.\nsc 49"},
    {"in a list that is not started", "ds\n49\n{}\n.\nsc 49",
     "ds\n49\n{}\n.\nlup 9 0.1 3 100; sc 49"},
    {"in a command file behind a failure", "<{}", "<lup 9 0.1 3 100\n{}", true},
    {"in a command file on a line given up", "<{}", "<mv 1x 0 0 0; {}"},
};

std::string with_line(std::string text, const std::string& line) {
    return text.replace(text.find("{}"), 2, line);
}

// The lines that ran as commands: what the prompt echoed, and what was not found.
std::vector<std::string> commands_run(const std::string& out) {
    // A question's text may stand before the message, on the same line.
    static const std::regex command("(?:^|[\r\n])(: [^\r\n]*)|(command not found: [^\r\n]*)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(out.begin(), out.end(), command);
         match != std::sregex_iterator(); ++match) {
        found.push_back((*match)[(*match)[1].matched ? 1 : 2]);
    }
    return found;
}

// What the probes do when each runs as a command.
std::vector<std::string> probes_run(bool typed) {
    std::vector<std::string> run;
    for (const std::string& probe : lines_of(probes)) {
        if (typed) run.push_back(": " + probe);
        run.push_back("command not found: " + probe);
    }
    run.emplace_back(": ");  // where the input ends
    return run;
}

const char* const titled = "enq = 1\n";

// Whether the command of `line` runs where moves are only checked.
bool is_checked(std::string_view line) {
    const std::string_view word = line.substr(0, line.find(' '));
    const auto named = [word](const CommandRow& row) {
        const std::string_view name = row.name;
        return word.size() < 3 ? name == word : name.substr(0, 3) == word.substr(0, 3);
    };
    return std::ranges::find_if(cmd_tab, named) < cmd_tab.begin() + check_cmds;
}

class Answers : public Lab, public testing::WithParamInterface<Dialogue> {
protected:
    // The commands that ran after `typed`, the line that holds the dialogue.
    std::vector<std::string> after(const std::string& lines, const std::string& typed) {
        start_afresh();
        lay_down();
        if (GetParam().data_file_exists) home.write("c/data/r0/scan.101", older_run);
        const bool as_file = lines.starts_with('<');
        const std::string session = std::string("da\n1\naa -> aa\n.\n") + GetParam().setup +
                                    (as_file ? lines.substr(1) : lines) + "\n" +
                                    GetParam().answers + probes;
        if (as_file) home.write("commands", session);
        const Result result = run(as_file ? "ex commands\n" : session);
        const std::vector<std::string> all = commands_run(result.out);
        const auto last = std::ranges::find(all.rbegin(), all.rend(), ": " + typed);
        EXPECT_TRUE(as_file || last != all.rend()) << typed;
        left_ = result.out.find("Good Bye") != std::string::npos;
        errors_ = home.read("errors");
        return {last.base(), all.end()};
    }

    bool left_ = false;
    std::string errors_;
};

TEST_P(Answers, ACommandThatDoesNotRunTakesWhatItWouldAsk) {
    const Dialogue& dialogue = GetParam();
    simulate();
    for (const Way& way : ways) {
        if (dialogue.typed && std::string_view(way.running).starts_with('<')) continue;
        // A scan or a move there runs, and is checked; what it asks, it asks for real.
        const bool checked = way.checks_run && is_checked(dialogue.line);
        if (checked && way.running[0] == 'd') continue;
        SCOPED_TRACE(std::string(way.name) + ": " + dialogue.line);
        const std::string running = with_line(way.running, dialogue.line);
        const std::string passing = with_line(way.passing, dialogue.line);
        const std::string last_typed = running.substr(running.rfind('\n') + 1);
        std::vector<std::string> expected = after(running, last_typed);
        // Where the command would have ended the program, nothing of what follows it is an answer.
        if (left_) expected = probes_run(!running.starts_with('<'));
        const std::vector<std::string> ran =
            after(passing, passing.substr(passing.rfind('\n') + 1));
        EXPECT_EQ(ran, expected);
        if (checked) continue;
        // Taking the answers, it moved nothing, counted nothing and wrote nothing.
        for (const Cycle& cycle : home.cycles()) {
            EXPECT_FALSE((cycle.n == 8 || cycle.n == 20) && cycle.f == 16) << cycle.a;
            EXPECT_NE(cycle.n, 9);
        }
        EXPECT_THAT(errors_, Not(HasSubstr("does not run tried")));
        EXPECT_EQ(home.data(first_run), dialogue.data_file_exists ? older_run : "");
    }
}

const char* const inhibited_theta = "minh th on\n";
const char* const entry_that_asks = "ds\n1\nds\n.\n";
const char* const beyond_limits = "lm 1 -5 5\n";
const char* const list_that_fails =
    "lm 1 -5 5\nds\n1\nasc 10 5 0 0 0.1 0.05 0 0 3 100; dmot chi 1 0 x\n.\n";
constexpr bool file_exists = true;

INSTANTIATE_TEST_SUITE_P(
    EveryAskingCommand, Answers,
    testing::Values(
        read("ds", "3\nnew entry\n.\n"), read("da", "3\n\n.\n"), read("tw chi 0.1", "nn\nkj\nx\n"),
        read("tw chi 0.1 100", "nn\nx\n"), read("tw 9 0.1", "nn\nx\n"),
        read("tw chi 0.1x", "nn\nx\n"), read("tw foo 0.1", "nn\nx\n"), read("dv", "0 0 1\n"),
        read("dv; dv", "0 0 1\n"), read("dv 0 0 1x", "0 0 1\n"),
        read("trans", "1 0 0\n0 1 0\n0 0 1\n"), read("trans", "1 0 0\n0 1 0 7\n0 0 1\n"),
        read("cset", "9 0 9\n"), read("cre", "9 0 0\n"), read("cwr", "9 0 1 16\n"),
        read("cset", "9\n0x\n8 0 9\n"), read("cm", "a comment\n"),
        read("sc 1", "3\n.\n", entry_that_asks), read("sc 1x(", "3\n.\n", entry_that_asks),
        // A list whose checks fail is not run: it asks only what its checks ask.
        read("sc 1", "\n\n", list_that_fails), read("sc 1 9", "3\n.\n", entry_that_asks),
        read("asc 10 5 0 0 0.1 0.05 0 0 3 100; dmot chi 1 0 x", "\n\n", beyond_limits),
        read("mot 9 1", "y\n"), read("dmot chi 1 0 x", "\n"), typed("title", "t1\nh1\n"),
        typed("form", "zz\n"), typed("ifor", "zz\n"), typed("end", "\n"),
        typed("ex nothing", "t1\nh1\n", titled), typed("ex nothing; ex other", "t1\nh1\n", titled),
        typed("sc 1", "t1\nh1\n3\n.\n", "enq = 1\nds\n1\nds\n.\n"),
        typed("mot th 1 0 x", "y\n\n", inhibited_theta),
        typed("mot th 1 0 x", "n\n\n", inhibited_theta),
        typed("mot th 1x 0 x", "y\n\n", inhibited_theta),
        typed("mot 00002 1", "y\n", inhibited_theta), typed("phd 100", "\n", "", file_exists),
        typed("phd 1x", "\n", "", file_exists),
        typed("asc 0 0 0 0 0.1 0 0 0 3 100", "t1\nh1\n", titled),
        typed("asc 0 0 0 0 0.1 0 0 0 3 100", "t1\nh1\n\n", titled, file_exists),
        typed("asc 0 0 0 0 0.1 0 0 0 3 100; asc 0 0 0 0 0.1 0 0 0 3 100", "t1\nh1\n\n", titled,
              file_exists),
        typed("asc 0 0 0 0 0.1 0 0 0 3 100; dmot chi 1 0 x", "t1\nh1\n\n\n\n", titled, file_exists),
        typed("asc 0 0 0 0 0.1 0 0 0 3 1x", "t1\nh1\n", titled),
        typed("asc 0 0 0 0 0.1 0 0 0 3 100", "\n", "lm 1 -5 5\n", file_exists),
        typed("asc 200 0 0 0 0.1 0 0 0 3 100", "t1\nh1\n\n", titled, file_exists),
        typed("lup th 0.02 3 100", "t1\nh1\n", titled),
        typed("lup 9 0.1 3 100", "t1\nh1\n", titled),
        typed("rsc 4 0 0 0 0.03 3 100", "t1\nh1\n\n", titled, file_exists),
        typed("msc 1 1 0 0.1 3 100", "t1\nh1\n", titled),
        typed("pkup 1 -th 0.04 3 100", "t1\nh1\n\n", titled, file_exists),
        typed("isc 4 0 0 0.01 0 0 3 100", "t1\nh1\n", titled),
        typed("vsc ti 1 1 3 100", "t1\nh1\n", titled),
        typed("vsc 0 0 1 nosuch 1 1 3 100", "t1\nh1\n\n", titled, file_exists),
        typed("pov 0 0 0 0 0.01 3 1 1 1", "t1\nh1\n", titled)));

// Every command that asks is taken through its own handler where it does not run: that is known of
// it only from its row, so a command whose row does not say so must never read a line.
using CommandTable = Lab;

TEST_F(CommandTable, ACommandThatAsksSaysSoInItsRow) {
    for (const CommandRow& row : cmd_tab) {
        if (row.asks) continue;
        for (const char* words :
             {"", " 1", " chi 0.1 100", " 1 2 3 4 5 6 7 8 9 10 11", " nowhere/x"}) {
            SCOPED_TRACE(row.name + std::string(words));
            const Launch launch{.settings = {"EDITOR=true", "PAGER=true"}};
            Home scratch;
            const Result result =
                run_with_input(scratch, std::string(row.name) + words + "\n" + probes, launch);
            EXPECT_THAT(scratch.read("errors"), Not(HasSubstr("does not know of")));
            if (result.out.find("Good Bye") == std::string::npos) {
                EXPECT_THAT(result.out, HasSubstr("command not found: probe1"));
            }
        }
    }
}

}  // namespace
}  // namespace mirvo::test
