// A bus that lets a test listen in, and a window that is a test.
#include "rig/rehearsal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "platform/drives.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "shell/startup/startup.h"
#include "simulator/instrument.h"

namespace mirvo::test {
namespace {

// Runs the program in a forked child on a simulated instrument, and hands its output, errors and
// wait status back to the test. rehearse forks, and the child's perform builds the bus and window
// around a pipe already holding the input lines. The bus reports each dataway cycle to the hook,
// while the window takes the next step once the program looks idle. Both use cycles_run, which
// only the child changes, so each rehearsal starts from zero. Failed expectations in the child
// reach the parent as an exit code.
constexpr unsigned patience_seconds = 120;
constexpr int expectation_failed = 99;

long cycles_run = 0;

class TappedBus : public simulator::Instrument {
public:
    TappedBus(const Home& home, const CycleHook& hook) : Instrument(home.path()), hook_(hook) {}

    std::uint8_t in(platform::Port port) override {
        // The instrument is still read, so its side effects happen; only the lowest bit of the
        // answer is cleared.
        const bool no_q = port == 0x248 && card_[5] == silent_station;
        return Instrument::in(port) & (no_q ? 0xFE : 0xFF);
    }

    void out(platform::Port port, std::uint8_t value) override {
        // The instrument acts before the hook is called. Ports 0x240 to 0x245 are only remembered,
        // and a write to 0x247 runs the cycle: 12, 34, 56 hex in the first three make data
        // 0x123456.
        Instrument::out(port, value);
        if (port >= 0x240 && port < 0x246) card_[port - 0x240] = value;
        if (port != 0x247) return;
        ++cycles_run;
        if (hook_)
            hook_({.n = card_[5],
                   .a = card_[3],
                   .f = card_[4],
                   .data = card_[0] << 16 | card_[1] << 8 | card_[2]});
    }

private:
    const CycleHook& hook_;
    std::array<int, 6> card_{};
};

class ScriptedWindow : public platform::Window {
public:
    ScriptedWindow(const std::vector<Step>& steps, int pipe) : steps_(steps), pipe_(pipe) {
        // Without steps, service returns early and would never close the pipe, so the input has to
        // end here.
        if (steps.empty()) ::close(pipe);
    }

    bool open() override { return true; }
    bool is_open() const override { return true; }
    bool finished() const { return next_ == steps_.size(); }

    // A program that waits looks after its window again and again, with nothing in between.
    void service(const platform::Screen& shown) override {
        const auto activity = cycles_run + shown.revision();
        // Quiet means no cycle, no change of the screen and no key waiting since the last call.
        // Six such calls in a row release one step.
        quiet_ = std::exchange(activity_, activity) == activity && !platform::keys_waiting()
                     ? quiet_ + 1
                     : 0;
        if (quiet_ < 6 || finished()) return;
        quiet_ = 0;
        // next_ moves on before the step runs, so a step that led back into service would not be
        // repeated.
        steps_[next_++]();
        if (finished()) ::close(pipe_);
    }

private:
    const std::vector<Step>& steps_;
    int pipe_;
    std::size_t next_ = 0;
    std::uint64_t activity_ = 0;
    int quiet_ = 0;
};

int perform(const Home& home, const std::string& lines, const CycleHook& hook,
            const std::vector<Step>& steps) {
    ::alarm(patience_seconds);
    std::array<int, 2> pipe{};
    // Nothing reads until the program starts, so the lines must fit in the pipe's buffer or this
    // write blocks until the alarm.
    if (::pipe(pipe.data()) != 0 || ::write(pipe[1], lines.data(), lines.size()) < 0)
        return EXIT_FAILURE;
    const platform::Settings settings{.home = home.path(),
                                      .virtual_clock = true,
                                      .confined = true,
                                      .input = pipe[0],
                                      .output = ::creat(home.path("output").c_str(), 0600),
                                      .error = ::creat(home.path("errors").c_str(), 0600)};
    platform::mount_drives(settings);
    TappedBus bus(home, hook);
    ScriptedWindow window(steps, pipe[1]);
    const platform::Machine machine(settings, bus, window);
    const int status = run_program({});
    EXPECT_TRUE(window.finished());
    return status;
}

}  // namespace

Result rehearse(const Home& home, const std::string& lines, const CycleHook& hook,
                const std::vector<Step>& steps) {
    // Text still buffered would be copied by the fork and printed twice. _exit flushes nothing,
    // hence the second flush in the child.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int status = perform(home, lines, hook, steps);
        std::fflush(nullptr);
        ::_exit(testing::Test::HasFailure() ? expectation_failed : status);
    }
    // This is the raw wait status, not the exit code: exit code 1 arrives as 256.
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << lines.substr(0, 300);
    return {home.read("output"), home.read("errors"), status};
}

Step typing(const std::string& text) {
    return [text] {
        for (const char key : text)
            platform::press_key(platform::character_key(key == '\n' ? '\r' : key));
    };
}

Step pressing(std::uint8_t scan_code) {
    return [scan_code] { platform::press_key({scan_code, true}); };
}

CycleHook interrupt_at(int n, int a, int f, int time) {
    // The count falls only on matching cycles, in the lambda's own copy: with time 2 the second
    // match presses the key, and later ones do not.
    return [=](const Cycle& cycle) mutable {
        if (cycle.n == n && cycle.a == a && cycle.f == f && --time == 0)
            platform::press_key({platform::ascii::ctrl_c});
    };
}

}  // namespace mirvo::test
