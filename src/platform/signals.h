// Signals. A signal only sets a flag; the program hears of it at the next safe point.
#pragma once

namespace mirvo::platform {

// Thrown at a safe point when the program has to leave: its input has ended, its terminal has hung
// up, or a signal asks for it.
struct Shutdown {
    int status;
};

// The status of a Shutdown for SIGTERM.
extern const int terminated_status;

struct SignalHandlers {
    void (*interrupt)() = nullptr;    // Ctrl-C
    void (*terminate)() = nullptr;    // SIGTERM; without a handler it is a Shutdown
    void (*remote_lost)() = nullptr;  // the terminal that the console was diverted to is gone
    void (*crash)() = nullptr;        // last words after a fatal signal, called at once
};

inline SignalHandlers signal_handlers;

enum class Signal { interrupt, quit, hang_up, terminate, remote_lost };

// Takes the process's signals over, with none pending and no handlers.
void catch_signals();

// Makes a signal pending that came as a key or as the state of a terminal.
void post_signal(Signal signal);
// Whether a Ctrl-C was pending; it no longer is.
bool take_interrupt();

bool signal_pending();
bool shutdown_pending();

// The safe point itself: runs the handlers of what is pending, which may throw.
void deliver_signals();

}  // namespace mirvo::platform
