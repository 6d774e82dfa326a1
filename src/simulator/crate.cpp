// Runs the dataway cycles that are set up through the controller's ports.
#include "simulator/crate.h"

#include <algorithm>

#include "simulator/noise.h"

namespace mirvo::simulator {
namespace {

// Turns port writes into dataway cycles and carries each to the module at its station. The write
// ports only hold their bytes until a write to cycle_start, whatever its value, makes run_cycle()
// gather them into a Cycle. address() finds the module, and the answer is left in the status and
// read ports. So station, function, sub-address and data must be set before the start, and they
// stay for the next cycle.
enum CardPort {
    write_high,
    write_middle,
    write_low,
    sub_address,
    function,
    station_number,
    crate_control,
    cycle_start,
    status,
    read_high,
    read_middle,
    read_low,
};

constexpr std::uint8_t inhibit_bit = 4;

// Gives the size of the list when the station is not in it, which the callers test for.
template <class Stations>
std::size_t slot_of(const Stations& stations, int station) {
    return std::ranges::find(stations, station) - stations.begin();
}

}  // namespace

// The E500s work on halves of the mapped file and the beamline refers to the first of them, so
// memory_, e500s_ and beamline_ must stay declared in this order.
Crate::Crate(const Config& config, const std::filesystem::path& memory_file, Trace& trace)
    : trace_(trace),
      memory_(platform::Mapping::of_file(memory_file.c_str(), 2 * E500::memory_size)),
      e500s_{E500(e500_stations[0], config, memory_.bytes().first(E500::memory_size)),
             E500(e500_stations[1], config, memory_.bytes().last(E500::memory_size))},
      beamline_(config, e500s_[0]),
      preset_counter_(beamline_) {
    for (const int station : scaler_stations) {
        scalers_.emplace_back(beamline_, mix(config.seed, station));
    }
    for (const int station : config.empty) taken_out_[station] = true;
}

std::uint8_t Crate::in(int port) const { return ports_[port]; }

void Crate::out(int port, std::uint8_t value) {
    if (port < crate_control) ports_[port] = value;
    if (port == crate_control) beamline_.set_inhibit(platform::now(), (value & inhibit_bit) != 0);
    if (port == cycle_start) run_cycle();
}

void Crate::run_cycle() {
    // The dataway has five lines each for N and F, and four for A.
    const int station = ports_[station_number] & 31;
    Cycle cycle{ports_[sub_address] & 15, ports_[function] & 31, 0, platform::now()};
    if (cycle.f >= write_register && cycle.f < disable) {
        cycle.data = ports_[write_high] << 16 | ports_[write_middle] << 8 | ports_[write_low];
    }
    const Response response = address(station, cycle);
    ports_[status] = (response.q ? 1 : 0) | (response.x ? 2 : 0);
    ports_[read_high] = cycle.data >> 16;
    ports_[read_middle] = cycle.data >> 8;
    ports_[read_low] = cycle.data;
    trace_.cycle(station, cycle, response);
}

Response Crate::address(int station, Cycle& cycle) {
    // The port can name stations up to 31, so the bound must be tested before taken_out_ is
    // indexed.
    if (station > last_station || taken_out_[station]) return no_answer;
    if (const std::size_t slot = slot_of(e500_stations, station); slot < e500s_.size()) {
        const bool starts_or_stops = cycle.f == write_control && cycle.a < e500_channels;
        if (starts_or_stops) beamline_.settle(cycle.time);
        return e500s_[slot].cycle(cycle);
    }
    if (const std::size_t slot = slot_of(scaler_stations, station); slot < scalers_.size()) {
        return scalers_[slot].cycle(cycle);
    }
    if (station == preset_station) return preset_counter_.cycle(cycle);
    if (cycle.f != write_register) return no_answer;
    if (station == attenuator_station) beamline_.set_attenuation(cycle.time, cycle.data);
    // The DAC's value is accepted and has no effect; the stations left over do not answer.
    return station == attenuator_station || station == dac_station ? accepted : no_answer;
}

Time Crate::next_change(Time after) const {
    // A gate that has already closed is left out, so that a past moment cannot hide a later one.
    Time first = beamline_.gate_closes() > after ? beamline_.gate_closes() : never;
    for (const E500& module : e500s_) first = std::min(first, module.next_change(after));
    return first;
}

}  // namespace mirvo::simulator
