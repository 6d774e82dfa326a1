// The figures that matter at the instrument. All but the first are taken of the real program.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <sstream>
#include <thread>

#include "geometry/angle_calculation.h"
#include "geometry/orientation.h"
#include "geometry/reflections.h"
#include "rig/process.h"

namespace mirvo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Calls the angle calculation directly for the first figure. For the others it starts the program
// as a child process, feeds it commands and takes its speed, load or memory from outside, often by
// waiting for known words in the output. Where only part of a run counts, a steady clock is read
// around it and the result is handed over as manual time. Runs started with these settings use the
// real clock.
const Launch real_time{.settings = {"MIRVO_CLOCK=real"}};

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Fields are counted by blanks, which holds as long as the command name, the second field,
// contains none. The times are in clock ticks: at 100 ticks a second, 250 ticks are 2.5 s.
double processor_seconds(const Process& program) {
    // User and system time are the 14th and 15th field.
    std::istringstream fields(read_file("/proc/" + std::to_string(program.id()) + "/stat"));
    std::string skipped;
    for (int i = 0; i < 13; ++i) fields >> skipped;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double megabytes(const Process& program) {
    return number_after(read_file("/proc/" + std::to_string(program.id()) + "/status"), "VmRSS:") /
           1024;
}

std::string scan_of(long points) {
    return "asc 10 5 0 0 0.002 0.001 0 0 " + std::to_string(points) + " 1000\n";
}

// The first, empty run is not timed, so whatever a first start does in this home stays out of the
// figure. Starting and ending the program are still in it, and the caller has to subtract them.
double time_session(const std::string& lines) {
    const Home home;
    run_with_input(home, "");
    const Clock::time_point start = Clock::now();
    // The output goes to a file, so no reader on this side can slow the program down, and `exec`
    // puts the program in the shell's place.
    run_with_input(home, no_questions + lines,
                   {.words = {"sh", "-c", "exec " BIN_DIR "/mirvo >output"}});
    return seconds_since(start);
}

void hkl_to_angles(benchmark::State& state) {
    set_default_reflections();
    in();
    angle_set angles{};
    for ([[maybe_unused]] auto turn : state) {
        // `ca` writes into the record it is given, so each turn builds a new one.
        hkl_rec hkl = record_of({1.1, 2, 0.7});
        benchmark::DoNotOptimize(ca(angles, hkl));
    }
}
BENCHMARK(hkl_to_angles);

// A session with no points is taken off.
void scan_point_on_the_virtual_clock(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) {
        // Start and end of the program cancel out: 1.3 s less 0.1 s over 30000 points is 40
        // microseconds a point.
        const double extra = time_session(scan_of(state.range())) - time_session(scan_of(0));
        state.SetIterationTime(extra / static_cast<double>(state.range()));
    }
}
BENCHMARK(scan_point_on_the_virtual_clock)
    ->Arg(1000)
    ->Arg(30000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What the moves and counts need is read from the virtual calendar, before and after a long scan.
void scan_point_beyond_moves_and_counts(benchmark::State& state) {
    constexpr int points = 100;
    constexpr int many = 30000;
    const Home home;
    const std::string naps =
        run_with_input(home, no_questions + "an 10 5\nwait 0\n" + scan_of(many) + "wait 0\n").out;
    const auto calendar = [&naps](std::size_t at) {
        // Skips the equals sign and the blank after it. `timegm` applies no local time zone, so no
        // change to summer time is added here.
        std::tm time{};
        ::strptime(&naps[naps.find('=', at) + 2], "%a %b %d %T %Y", &time);
        return ::timegm(&time);
    };
    // The calendar has whole seconds only; spread over 30000 points, an error of one second is
    // about 33 microseconds.
    const double needed =
        std::difftime(calendar(naps.rfind("Starting time")), calendar(naps.find("Starting time"))) /
        many;
    for ([[maybe_unused]] auto turn : state) {
        const Home fresh;
        Process program(fresh, real_time);
        program.type(no_questions + "an 9.998 4.999\n" + scan_of(points));
        // The watch starts once `Monitor =` has appeared, so start-up and typing stay outside.
        program.await("Monitor =");
        const Clock::time_point start = Clock::now();
        program.await("Sum =");
        state.SetIterationTime(seconds_since(start) / points - needed);
    }
}
BENCHMARK(scan_point_beyond_moves_and_counts)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The report comes after the last stop command.
void ctrl_c_to_the_last_stop(benchmark::State& state) {
    const Home home;
    Process program(home, {.settings = real_time.settings, .line = Wire::Kind::terminal});
    program.await("\r: ");
    for ([[maybe_unused]] auto turn : state) {
        program.type("dmot 1 90 100\r");
        // Lets the move get under way, since a key that came earlier could find nothing to stop.
        std::this_thread::sleep_for(107ms);
        const Clock::time_point start = Clock::now();
        program.type("\3");
        program.await("MOTORS RUNNING");
        state.SetIterationTime(seconds_since(start));
    }
}
BENCHMARK(ctrl_c_to_the_last_stop)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void start_to_prompt(benchmark::State& state) {
    const Home home;
    run_with_input(home, "");
    for ([[maybe_unused]] auto turn : state) Process(home, real_time).await("\r: ");
}
BENCHMARK(start_to_prompt)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void processor_share(benchmark::State& state, const char* keys) {
    const Home home;
    Process program(home, {.settings = real_time.settings, .line = Wire::Kind::terminal});
    program.await("\r: ");
    program.type(keys);
    for ([[maybe_unused]] auto turn : state) {
        const double before = processor_seconds(program);
        const Clock::time_point start = Clock::now();
        // The condition looks at the time alone, which makes this a wait of about five seconds.
        // The share is divided by the time really passed: 0.25 s of processor time in 5 s is 5
        // percent.
        program.await([start] { return seconds_since(start) > 5; });
        state.counters["percent_of_a_core"] =
            100 * (processor_seconds(program) - before) / seconds_since(start);
    }
}
BENCHMARK_CAPTURE(processor_share, at_the_prompt, "")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(processor_share, in_a_count, "ct 1e7\r")->Iterations(1)->Unit(benchmark::kSecond);

void memory_over_100000_points(benchmark::State& state) {
    const Home home;
    Process program(home);
    const auto size_after = [&program](long points, int scans) {
        for (int i = 0; i < scans; ++i) {
            program.type(scan_of(points));
            program.await("Execution Done");
        }
        return megabytes(program);
    };
    program.type(no_questions);
    for ([[maybe_unused]] auto turn : state) {
        // The short scan comes first, so what a first scan allocates is already in `MB_before`;
        // the long ones then add 4 * 25000 points.
        state.counters["MB_before"] = size_after(1000, 1);
        state.counters["MB_after"] = size_after(25000, 4);
    }
}
BENCHMARK(memory_over_100000_points)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mirvo::test
