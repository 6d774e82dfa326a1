// Sums up what the counters see while the gate is open, along the way when the circles move.
#include "simulator/beamline.h"

#include <algorithm>

namespace mirvo::simulator {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double steps_per_degree = 2000;
constexpr double steps_per_sample = 10;  // a twentieth of the narrowest peak of the default crystal
constexpr int circle_count = std::tuple_size_v<Circles>;

}  // namespace

Beamline::Beamline(const Config& config, const E500& circles)
    : config_(config), circles_(circles), sample_(config), rate_(sample_.rate(rated_at_)) {}

Exposure Beamline::exposure(Time now) {
    const Time end = inhibit_ ? settled_ : std::min(now, closes_);
    // Only whole steps are added for good, and they fall at the same times whenever we are asked.
    while (settled_ < end) {
        const Time step = step_from(settled_);
        if (step > end - settled_) break;
        add_span(total_, settled_, settled_ + step);
        settled_ += step;
    }
    Exposure sum = total_;
    if (settled_ < end) add_span(sum, settled_, end);
    return sum;
}

void Beamline::settle(Time now) {
    total_ = exposure(now);
    settled_ = now;
}

// How long the detector's rate may be taken as constant.
Time Beamline::step_from(Time time) const {
    Time step = never;
    for (int i = 0; i < circle_count; ++i) {
        const Axis& axis = circles_.axis(i);
        if (!axis.moving(time) || axis.rate() == 0) continue;
        const Time short_way = std::chrono::ceil<Time>(Seconds(steps_per_sample / axis.rate()));
        step = std::min({step, short_way, axis.end() - time});
    }
    return step;
}

void Beamline::add_span(Exposure& sum, Time from, Time to) {
    Circles angles{};
    for (int i = 0; i < circle_count; ++i) {
        const auto steps = static_cast<double>(circles_.axis(i).position(from + (to - from) / 2));
        angles[i] = steps / steps_per_degree;
    }
    if (angles != rated_at_) {
        rated_at_ = angles;
        rate_ = sample_.rate(angles);
    }
    const Time lit = lit_between(from, to);
    sum.open += to - from;
    sum.lit += lit;
    sum.photons += rate_ * transmission_ * Seconds(lit).count();
}

Time Beamline::lit_between(Time from, Time to) const {
    const Time dark = std::min(to, config_.beam_off_to) - std::max(from, config_.beam_off_from);
    return to - from - std::max(dark, Time::zero());
}

void Beamline::set_inhibit(Time now, bool inhibit) {
    settle(now);
    inhibit_ = inhibit;
    if (closes_ > now) plan_closing(now);
}

// Each step of the code halves what gets through.
void Beamline::set_attenuation(Time now, std::uint32_t code) {
    settle(now);
    transmission_ = 1.0 / (1 << (code & 15));
}

void Beamline::close_gate(Time now) {
    settle(now);
    closes_ = Time::zero();
}

void Beamline::open_gate(Time now) {
    settle(now);
    closes_ = preset_end_ = never;
}

void Beamline::open_gate_for(Time now, std::uint32_t pulses) {
    settle(now);
    const Time period = config_.preset_counts_clock ? clock_period : monitor_period;
    preset_end_ = preset_input() + pulses * period;
    plan_closing(now);
}

Time Beamline::preset_input() const {
    return config_.preset_counts_clock ? total_.open : total_.lit;
}

void Beamline::plan_closing(Time now) {
    if (inhibit_ || preset_end_ == never) {
        closes_ = never;
        return;
    }
    closes_ = now + (preset_end_ - preset_input());
    const bool waits_for_beam =
        !config_.preset_counts_clock && lit_between(now, closes_) < closes_ - now;
    if (waits_for_beam) closes_ += config_.beam_off_to - std::max(now, config_.beam_off_from);
}

}  // namespace mirvo::simulator
