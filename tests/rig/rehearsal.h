// The program in a forked copy of the test, where the test can act at an exact moment and look at
// the screen's memory. What fails an expectation in there fails the test.
#pragma once

#include <functional>

#include "platform/keys.h"
#include "rig/process.h"

namespace mirvo::test {

// Called after each dataway cycle.
using CycleHook = std::function<void(const Cycle&)>;
// Taken when the program has come to rest and waits for a key.
using Step = std::function<void()>;

// A hook may set this: the module at that station then gives no Q.
inline int silent_station = 0;

// Pipes the lines in and takes the steps; then the input ends.
Result rehearse(const Home& home, const std::string& lines, const CycleHook& hook,
                const std::vector<Step>& steps = {});

// In the window. A line end is Enter.
Step typing(const std::string& text);
Step pressing(std::uint8_t scan_code);

// Presses Ctrl-C at the cycle with this station, sub-address and function, the n-th time it comes.
CycleHook interrupt_at(int n, int a, int f, int time = 1);

}  // namespace mirvo::test
