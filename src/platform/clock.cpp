// The real and the virtual clock.
#include "platform/clock.h"

#include <algorithm>

namespace mirvo::platform {
namespace {

// Gives the program one time base: the steady clock counted from the last start, or a stored count
// that moves only when told to. The calendar follows the same choice.
constexpr std::time_t virtual_epoch = 946'728'000;  // noon of 1 January 2000, UTC

bool running_virtual = false;
Time virtual_time{};
std::chrono::steady_clock::time_point started;

}  // namespace

void start_clock(bool is_virtual) {
    running_virtual = is_virtual;
    virtual_time = {};
    started = std::chrono::steady_clock::now();
}

bool clock_is_virtual() { return running_virtual; }

Time now() {
    if (running_virtual) return virtual_time;
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - started);
}

// An earlier target changes nothing: at 5 s, a leap to 3 s stays at 5 s.
void leap_to(Time time) { virtual_time = std::max(virtual_time, time); }

std::tm local_time() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(virtual_time);
    const std::time_t time = running_virtual ? virtual_epoch + elapsed.count() : std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace mirvo::platform
