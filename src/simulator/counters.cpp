// The dataway side of the scalers and the preset counter.
#include "simulator/counters.h"

#include "simulator/noise.h"

namespace mirvo::simulator {
namespace {

// Answers the dataway functions of both modules from the beamline's running totals, so no pulse is
// counted one by one. Clearing a scaler input notes the totals of that moment, and a read shows
// what has come since. Mode and preset are just stored when written; the clear function puts them
// into effect by opening or closing the gate.
constexpr int temperature_hertz = 300;  // one pulse a second for each kelvin

constexpr int mode_register = 0;
constexpr int preset_register = 1;
constexpr std::uint32_t preset_mode = 15;
constexpr std::uint32_t free_mode = 17;

}  // namespace

Response Scaler::cycle(Cycle& cycle) {
    if (cycle.f != read_register && cycle.f != clear_register) return no_answer;
    if (cycle.a >= inputs) return accepted;  // nothing is wired there
    if (cycle.f == read_register) {
        cycle.data = count(cycle.a, cycle.time) & dataway_mask;
    } else {
        cleared_at_[cycle.a] = beamline_.exposure(cycle.time);
        // A new key lets the next count scatter afresh; until then, reads share one key.
        if (cycle.a == detector) noise_key_ = mix(noise_key_, 0);
    }
    return accepted;
}

std::uint64_t Scaler::count(int input, Time now) {
    const Exposure total = beamline_.exposure(now);
    const Exposure& start = cleared_at_[input];
    switch (input) {
        case monitor: return (total.lit - start.lit) / monitor_period;
        case clock: return (total.open - start.open) / clock_period;
        case detector: return poisson_count(total.photons - start.photons, noise_key_);
        // Whole clock pulses come first: 10 of them give 10 * 300 / 1000 = 3.
        default: return (total.open - start.open) / clock_period * temperature_hertz / 1000;
    }
}

Response PresetCounter::cycle(const Cycle& cycle) {
    switch (cycle.f) {
        // Outside preset mode armed_ is false after a load, so a gate shut by close_gate raises no
        // LAM.
        case test_lam: return {.q = armed_ && cycle.time >= beamline_.gate_closes(), .x = true};
        case clear_register: load(cycle.time); return accepted;
        case clear_lam: armed_ = false; return accepted;
        case write_register:
            if (cycle.a == preset_register) preset_ = cycle.data & 0xFFFF;
            return accepted;
        case write_control:
            if (cycle.a == mode_register) mode_ = cycle.data;
            return accepted;
        case disable:
        case enable: return accepted;
        default: return no_answer;
    }
}

void PresetCounter::load(Time now) {
    armed_ = mode_ == preset_mode;
    if (armed_) {
        // A preset of 1001 asks for 1000 pulses. Zero is caught because the unsigned subtraction
        // would wrap to 4294967295.
        beamline_.open_gate_for(now, preset_ > 0 ? preset_ - 1 : 0);
    } else if (mode_ == free_mode) {
        beamline_.open_gate(now);
    } else {
        beamline_.close_gate(now);
    }
}

}  // namespace mirvo::simulator
