// The motion of a motor along a trapezoid of speed.
#include "simulator/axis.h"

#include <algorithm>
#include <cmath>

namespace mirvo::simulator {

using Seconds = std::chrono::duration<double>;

// Works out where a motor is from the time alone, with nothing advanced between calls. start()
// fixes the profile and the end of a move, and position() evaluates it. stop() folds the distance
// covered into the origin, which is why start() calls it first. distance_after() and seconds_to()
// are inverses and must change together.
void Axis::fit_switches(std::int64_t low, std::int64_t high) {
    low_ = low;
    high_ = high;
}

void Axis::start(Time now, std::int64_t steps, double rate, double ramp) {
    stop(now);
    direction_ = steps < 0 ? -1 : 1;
    const std::int64_t room = steps < 0 ? origin_ - low_ : high_ - origin_;
    if (steps == 0 || room <= 0) return;
    start_ = now;
    if (rate == 0) {
        // Started without pulses, it stays busy and gets nowhere.
        end_ = never;
        return;
    }
    travel_ = std::min(std::abs(steps), room);
    length_ = static_cast<double>(std::abs(steps));
    // A short move turns round before it is at full speed.
    const double reached = length_ < rate * ramp ? std::sqrt(length_ / (rate * ramp)) : 1;
    // Rate and ramp shrink by one factor, which keeps the acceleration. For 250 steps at 1000 a
    // second with a ramp of 1 s it is 0.5: half a second up and half a second down, with a peak of
    // 500, cover 250 steps.
    rate_ = rate * reached;
    ramp_ = ramp * reached;
    end_ = now + std::chrono::ceil<Time>(Seconds(seconds_to(static_cast<double>(travel_))));
}

void Axis::stop(Time now) {
    // Must come first, as position() needs the old travel and end.
    origin_ = position(now);
    travel_ = 0;
    rate_ = 0;
    end_ = std::min(end_, now);
}

std::int64_t Axis::position(Time now) const {
    if (!moving(now) || travel_ == 0) return destination();
    const auto distance = static_cast<std::int64_t>(distance_after(Seconds(now - start_).count()));
    return origin_ + direction_ * std::min(distance, travel_);
}

bool Axis::on_low_switch(Time now) const {
    // A motor that is driving off the switch counts as clear of it at once, even before its first
    // step.
    return position(now) <= low_ && !(moving(now) && direction_ > 0);
}

bool Axis::on_high_switch(Time now) const {
    return position(now) >= high_ && !(moving(now) && direction_ < 0);
}

double Axis::distance_after(double seconds) const {
    const double left = length_ / rate_ + ramp_ - seconds;
    if (left <= 0) return length_;
    if (seconds < ramp_) return rate_ * seconds * seconds / (2 * ramp_);
    if (left < ramp_) return length_ - rate_ * left * left / (2 * ramp_);
    return rate_ * (seconds - ramp_ / 2);
}

double Axis::seconds_to(double distance) const {
    const double ramp_length = rate_ * ramp_ / 2;
    const double left = length_ - distance;
    if (distance < ramp_length) return std::sqrt(2 * ramp_ * distance / rate_);
    if (left < ramp_length) return length_ / rate_ + ramp_ - std::sqrt(2 * ramp_ * left / rate_);
    return distance / rate_ + ramp_ / 2;
}

}  // namespace mirvo::simulator
