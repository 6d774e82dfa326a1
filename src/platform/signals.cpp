// Catches signals and delivers them at safe points.
#include "platform/signals.h"

#include <atomic>
#include <csignal>

#include "platform/console.h"

namespace mirvo::platform {
namespace {

constexpr int signal_status_base = 128;  // the shells' way to report death by a signal

std::atomic<bool> interrupted;
std::atomic<bool> terminated;
std::atomic<bool> remote_gone;
std::atomic<int> leaving;  // the number of a signal that ends the program

void note(int number) {
    if (number == SIGINT) {
        interrupted = true;
    } else if (number == SIGTERM) {
        terminated = true;
    } else {
        leaving = number;
    }
}

// No safe point will come any more, and motors must not run on unwatched.
void die(int number) {
    std::signal(number, SIG_DFL);
    if (signal_handlers.crash != nullptr) signal_handlers.crash();
    release_terminal();
    std::raise(number);
}

// Without SA_RESTART, so that a signal ends any wait in the system.
void install(int number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigaction(number, &action, nullptr);
}

// Leaves alone what nohup ignores and what a debugging tool has taken.
void install_if_free(int number, void (*handler)(int)) {
    struct sigaction present {};
    sigaction(number, nullptr, &present);
    if (present.sa_handler == SIG_DFL) install(number, handler);
}

}  // namespace

const int terminated_status = signal_status_base + SIGTERM;

void catch_signals() {
    interrupted = terminated = remote_gone = false;
    leaving = 0;
    signal_handlers = {};
    for (const int number : {SIGINT, SIGQUIT, SIGTERM}) install(number, note);
    for (const int number :
         {SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR}) {
        install_if_free(number, note);
    }
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) install_if_free(number, note);
    for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP}) {
        install_if_free(number, die);
    }
    // These two become write errors. A handler, unlike SIG_IGN, is not handed on to other programs.
    for (const int number : {SIGPIPE, SIGXFSZ}) install(number, [](int) {});
}

void post_signal(Signal signal) {
    switch (signal) {
        case Signal::interrupt: return note(SIGINT);
        case Signal::quit: return note(SIGQUIT);
        case Signal::hang_up: return note(SIGHUP);
        case Signal::terminate: return note(SIGTERM);
        case Signal::remote_lost: remote_gone = true;
    }
}

bool take_interrupt() { return interrupted.exchange(false); }

bool signal_pending() { return interrupted || terminated || remote_gone || shutdown_pending(); }

bool shutdown_pending() { return leaving != 0; }

void deliver_signals() {
    if (!signal_pending()) return;
    if (const int number = leaving.exchange(0)) throw Shutdown{signal_status_base + number};
    if (remote_gone.exchange(false) && signal_handlers.remote_lost != nullptr) {
        signal_handlers.remote_lost();
    }
    if (terminated.exchange(false)) {
        if (signal_handlers.terminate == nullptr) throw Shutdown{terminated_status};
        signal_handlers.terminate();
    }
    if (take_interrupt() && signal_handlers.interrupt != nullptr) {
        signal_handlers.interrupt();
    }
}

}  // namespace mirvo::platform
