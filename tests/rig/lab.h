// The fixture of the tests that type at the program.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>

#include "rig/process.h"

namespace mirvo::test {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The columns of a record in the first set-up.
namespace col {
enum : std::size_t { h, k, l, tim, cts, tth, th, phi, chi };
}

inline auto Near(const Row& values, double tolerance = 0.0006) {
    return testing::Pointwise(testing::DoubleNear(tolerance), values);
}

// Typed lines, a text that must appear, and one that must not.
struct Exchange {
    std::string lines;
    std::string expected;
    std::string unexpected = {};
};

// Each in a home of its own. "<" in front of the lines runs them as a command file.
void expect_exchanges(std::initializer_list<Exchange> exchanges);

class Lab : public testing::Test {
protected:
    // Writes sim.conf, with the trace switched on.
    void simulate(const std::string& settings = "") const;
    // Makes the first start, so that there is a drive c: to put files on.
    void lay_down() const { run_with_input(home, ""); }

    // Back to before the first start, with every motor at 0. sim.conf stays.
    void start_afresh() const;

    // One session, which must end well.
    Result run(const std::string& lines) const;
    Result run_as_file(const std::string& lines) const;

    // The first four motors, as a new session finds them.
    Row circles() const;
    std::vector<Row> records(int run = first_run) const { return rows_of(home.data(run)); }
    // The data of the traced cycles with this station, sub-address and function.
    std::vector<long> sent(int n, int a, int f) const;
    // The steps that one of the first eight motors was given, in their order.
    std::vector<long> steps(int motor) const;
    // Whether each of the first eight motors got the stop command last.
    bool all_stopped() const;

    Home home;
};

}  // namespace mirvo::test
