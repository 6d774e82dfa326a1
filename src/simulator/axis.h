// One stepping motor with its shaft and its limit switches.
#pragma once

#include <cstdint>
#include <limits>

#include "simulator/config.h"

namespace mirvo::simulator {

class Axis {
public:
    void place(std::int64_t position) { origin_ = position; }
    void fit_switches(std::int64_t low, std::int64_t high);

    // Speeds up to `rate` steps a second in `ramp` seconds, and slows down the same way.
    void start(Time now, std::int64_t steps, double rate, double ramp);
    void stop(Time now);

    std::int64_t position(Time now) const;
    bool moving(Time now) const { return now < end_; }
    bool on_low_switch(Time now) const;
    bool on_high_switch(Time now) const;

    // Where and when the move ends, at its target or at a switch.
    std::int64_t destination() const { return origin_ + direction_ * travel_; }
    Time end() const { return end_; }
    double rate() const { return rate_; }

private:
    double distance_after(double seconds) const;
    double seconds_to(double distance) const;

    std::int64_t low_ = std::numeric_limits<std::int64_t>::min() / 2;
    std::int64_t high_ = std::numeric_limits<std::int64_t>::max() / 2;

    std::int64_t origin_ = 0;
    int direction_ = 1;
    std::int64_t travel_ = 0;  // less than `length_` when a switch is in the way
    Time start_{};
    Time end_{};

    // The profile of the whole move, as if there were no switch.
    double length_ = 0;
    double rate_ = 0;  // the highest that is reached
    double ramp_ = 0;  // the time it takes to reach it
};

}  // namespace mirvo::simulator
