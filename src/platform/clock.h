// The PC's clock: the real one, or a virtual one that moves only when it is told to.
#pragma once

#include <chrono>
#include <ctime>

namespace mirvo::platform {

using Time = std::chrono::microseconds;
inline constexpr Time never = Time::max();

void start_clock(bool is_virtual);
bool clock_is_virtual();

// The time since the clock was started.
Time now();

// Moves the virtual clock forward; it never goes back.
void leap_to(Time time);

// The local date and time. The virtual calendar always starts on the same day, so that runs repeat.
std::tm local_time();

}  // namespace mirvo::platform
