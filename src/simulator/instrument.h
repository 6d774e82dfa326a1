// The whole simulated instrument, as the PC sees it: ports and memory.
#pragma once

#include "platform/bus.h"
#include "simulator/analyser.h"
#include "simulator/crate.h"

namespace mirvo::simulator {

class Instrument : public platform::Bus {
public:
    // Reads sim.conf in `home`. Throws a platform::Fault when that has a bad line.
    explicit Instrument(const std::filesystem::path& home);

    std::uint8_t in(platform::Port port) override;
    void out(platform::Port port, std::uint8_t value) override;
    std::uint8_t peek(platform::Address address) override;
    void fill(platform::Address address, std::uint32_t count, std::uint8_t value) override;
    Time next_change(Time after) override { return crate_.next_change(after); }

private:
    Config config_;
    Trace trace_;
    Crate crate_;
    Analyser analyser_;

    std::uint32_t analyser_address_ = 0;
    std::uint8_t interrupt_mask_ = 0;
    bool divisor_latch_ = false;  // the serial port takes its baud rate instead of data
};

}  // namespace mirvo::simulator
