// Whole sessions, and what they did to the instrument.
#include "rig/lab.h"

#include <algorithm>

namespace mirvo::test {
namespace {

// Runs sessions of the program and checks them through their output and the trace. Sessions pass
// through run_in, which puts no_questions first, turns lines that begin with '<' into a command
// file, and expects exit status 0. The checks on motors go through sent, so they need a trace,
// which simulate switches on before the session.
Result run_in(const Home& home, const std::string& lines) {
    const bool as_file = lines.starts_with('<');
    if (as_file) home.write("commands", lines.substr(1));
    Result result = run_with_input(home, no_questions + (as_file ? "ex commands\n" : lines));
    EXPECT_EQ(result.status, 0) << lines << result.err;
    return result;
}

}  // namespace

void expect_exchanges(std::initializer_list<Exchange> exchanges) {
    for (const auto& [lines, expected, unexpected] : exchanges) {
        SCOPED_TRACE(lines);
        const Result result = run_in(Home(), lines + '\n');
        // Drops what was printed before the first "# set to". If that text is missing, substr
        // throws std::out_of_range.
        const std::string answer = result.out.substr(result.out.find("# set to")) + result.err;
        EXPECT_THAT(answer, HasSubstr(expected));
        if (!unexpected.empty()) {
            EXPECT_THAT(answer, Not(HasSubstr(unexpected)));
        }
    }
}

void Lab::simulate(const std::string& settings) const {
    home.write("sim.conf", "trace = " + home.path("trace").native() + '\n' + settings);
}

void Lab::start_afresh() const {
    std::filesystem::remove_all(home.path("c"));
    std::filesystem::remove(home.path("sim.positions"));
}

Result Lab::run(const std::string& lines) const { return run_in(home, lines); }

Result Lab::run_as_file(const std::string& lines) const { return run('<' + lines); }

Row Lab::circles() const {
    Row angles = rows_of(run("look\n").out).at(0);
    // A shorter row is filled up with zeros.
    angles.resize(4);
    return angles;
}

std::vector<long> Lab::sent(int n, int a, int f) const {
    std::vector<long> data;
    for (const Cycle& cycle : home.cycles()) {
        if (cycle.n == n && cycle.a == a && cycle.f == f) data.push_back(cycle.data);
    }
    return data;
}

std::vector<long> Lab::steps(int motor) const {
    std::vector<long> words = sent(8, motor - 1, 16);
    // Words are 24-bit two's complement: 16777215 becomes -1, while 8388607 stays as it is.
    for (long& word : words) word -= word >= 1 << 23 ? 1 << 24 : 0;
    return words;
}

bool Lab::all_stopped() const {
    return std::ranges::all_of(std::array{0, 1, 2, 3, 4, 5, 6, 7}, [this](int channel) {
        const std::vector<long> commands = sent(8, channel, 17);
        // A motor that got no command at all counts as not stopped.
        return !commands.empty() && commands.back() == 65;
    });
}

}  // namespace mirvo::test
