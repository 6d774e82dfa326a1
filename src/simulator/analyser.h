// The multichannel-analyser card. It shares the scalers' gate, and works a channel's count out only
// when that channel is read.
#pragma once

#include "simulator/beamline.h"

namespace mirvo::simulator {

class Analyser {
public:
    static constexpr std::uint32_t address_space = 0x10000;

    Analyser(Beamline& beamline, std::uint64_t noise_key);

    // By card address, which is the same through the memory segment and through the ports.
    std::uint8_t read(std::uint32_t address);
    void fill(std::uint32_t address, std::uint32_t count, std::uint8_t value);

private:
    static constexpr std::uint32_t channel_bytes = 4;
    static constexpr std::uint32_t memory_size = 4096 * channel_bytes;
    static constexpr std::uint32_t lit_channels = 1024;  // no pulse is higher than these

    // How much of each source of pulses there has been; also a channel's share of one unit of each.
    struct Dose {
        double photons = 0;
        double seconds = 0;
    };

    Dose beamline_dose();
    Dose acquired();
    void set_acquiring(bool acquiring);
    std::uint32_t channel_count(std::uint32_t channel);

    Beamline& beamline_;
    std::uint64_t noise_key_;
    std::array<Dose, lit_channels> share_{};

    bool acquiring_ = false;
    Dose acquired_;    // up to the last start or stop
    Dose started_at_;  // the beamline's total at the last start

    std::array<std::uint8_t, memory_size> written_{};
    std::array<Dose, lit_channels> written_at_{};

    // Reading a count's low byte latches it, so that its three bytes belong together.
    std::uint32_t latched_channel_ = memory_size;
    std::uint32_t latched_count_ = 0;
};

}  // namespace mirvo::simulator
