// The CAMAC crate with its modules, behind the ports of its controller card.
#pragma once

#include <vector>

#include "platform/descriptor.h"
#include "simulator/counters.h"
#include "simulator/trace.h"

namespace mirvo::simulator {

class Crate {
public:
    static constexpr int port_count = 16;

    // The motors' positions are kept in `memory_file` from one run to the next.
    Crate(const Config& config, const std::filesystem::path& memory_file, Trace& trace);

    // Ports count from the card's first.
    std::uint8_t in(int port) const;
    void out(int port, std::uint8_t value);

    Time next_change(Time after) const;
    Beamline& beamline() { return beamline_; }

private:
    void run_cycle();
    Response address(int station, Cycle& cycle);

    Trace& trace_;
    platform::Mapping memory_;
    std::array<E500, e500_stations.size()> e500s_;
    Beamline beamline_;
    PresetCounter preset_counter_;
    std::vector<Scaler> scalers_;
    std::array<bool, last_station + 1> taken_out_{};

    std::array<std::uint8_t, port_count>
        ports_{};  // as last written, or as the last cycle left them
};

}  // namespace mirvo::simulator
