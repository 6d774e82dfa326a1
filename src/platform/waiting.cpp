// Sleeping on the real clock and leaping on the virtual one.
#include "platform/waiting.h"

#include <poll.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "platform/bus.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/signals.h"
#include "platform/terminal.h"
#include "platform/window.h"

namespace mirvo::platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr Time poll_interval = milliseconds(40);  // also the pace of the live lines
constexpr Time picture_interval = milliseconds(200);
constexpr Time window_interval = milliseconds(15);
constexpr Time service_interval = milliseconds(5);  // while the program never sleeps

Time last_poll{};
steady_clock::time_point last_service;

void serve_devices() {
    flush_console();
    window().service(screen);
    collect_typed_keys();
    last_service = steady_clock::now();
}

void serve_devices_if_due() {
    if (steady_clock::now() - last_service >= service_interval) serve_devices();
}

// Sleeps until `fd` can be read (true), a signal comes or `span` has passed. Signals are blocked
// between the test and the sleep, so none slips through unnoticed.
bool sleep_on(int fd, Time span) {
    sigset_t all{};
    sigset_t usual{};
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &usual);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    const timespec timeout{.tv_sec = seconds.count(),
                           .tv_nsec = std::chrono::nanoseconds(span - seconds).count()};
    pollfd request{.fd = fd, .events = POLLIN, .revents = 0};
    const bool ready =
        !signal_pending() && ::ppoll(&request, 1, span == never ? nullptr : &timeout, &usual) > 0;
    sigprocmask(SIG_SETMASK, &usual, nullptr);
    return ready;
}

// A window cannot wake the program, so it is looked after between short sleeps.
Time slice_of(Time span) { return window().is_open() ? std::min(span, window_interval) : span; }

void sleep_unless_typed(Time span) {
    const steady_clock::time_point start = steady_clock::now();
    for (;;) {
        serve_devices();
        const Time left = span - std::chrono::duration_cast<Time>(steady_clock::now() - start);
        if (left <= Time::zero() || keys_waiting() || signal_pending()) return;
        sleep_on(terminal().interactive() ? terminal().input() : -1, slice_of(left));
    }
}

void wake() {
    hand_over_typed_keys();
    deliver_signals();
}

void pass_time(Time until, Time longest_sleep) {
    if (clock_is_virtual() && until != never) {
        leap_to(until);
        serve_devices_if_due();
    } else {
        sleep_unless_typed(std::min(until - now(), longest_sleep));
    }
    last_poll = now();
    wake();
}

}  // namespace

void reset_waiting() { last_poll = {}; }

void check_signals() {
    serve_devices_if_due();
    deliver_signals();
}

void idle() { pass_time(attached_bus->next_change(last_poll), poll_interval); }

void idle_until(Time deadline) { pass_time(deadline, never); }

void idle_for_keys() {
    sleep_unless_typed(picture_interval);
    wake();
}

void wait_for_key() {
    for (;;) {
        // An abort in the middle of a piped line would leave its tail to be run as a command.
        if (!inside_piped_line()) deliver_signals();
        if (hand_over_one_key()) return;
        serve_devices();
        if (keys_waiting()) continue;
        const bool ready = sleep_on(terminal().input(), slice_of(never));
        if (ready && !terminal().interactive() && !read_pipe()) throw Shutdown{EXIT_SUCCESS};
    }
}

}  // namespace mirvo::platform
