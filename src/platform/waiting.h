// The ways to let time pass. Each keeps the window alive, and each is a safe point for signals.
#pragma once

#include "platform/clock.h"

namespace mirvo::platform {

void reset_waiting();

// A safe point that does not wait.
void check_signals();

// Between two polls of the instrument: returns when it may have changed, or after a short while.
void idle();

// A pause, which a key or a signal ends early.
void idle_until(Time deadline);

// While a picture is shown: returns when keys have been typed, or after a short while of real time.
void idle_for_keys();

// Blocks until `read_key` has a key. At the end of the input it throws a Shutdown.
void wait_for_key();

}  // namespace mirvo::platform
