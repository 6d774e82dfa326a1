// An E500 module: eight motor channels with their registers and latches.
#pragma once

#include <span>

#include "simulator/axis.h"
#include "simulator/stations.h"

namespace mirvo::simulator {

class E500 {
public:
    // What a powered crate keeps of a channel while no program runs.
    struct Kept {
        std::int64_t shaft;
        std::int64_t register_offset;  // the position register less the shaft
    };
    static constexpr std::size_t memory_size = e500_channels * sizeof(Kept);

    E500(int station, const Config& config, std::span<std::uint8_t> memory);

    Response cycle(Cycle& cycle);
    const Axis& axis(int channel_index) const { return channels_[channel_index].axis; }
    Time next_change(Time after) const;

private:
    struct Channel {
        Axis axis;
        std::int64_t register_offset = 0;
        std::int32_t steps = 0;
        std::uint32_t speed_word = 2000;
    };

    void latch(bool status_and_speed, Time now);
    void write(const Cycle& cycle);
    void keep(int channel_index);

    std::span<std::uint8_t> memory_;
    std::array<Channel, e500_channels> channels_;
    std::array<std::uint32_t, std::size_t{2} * e500_channels> latched_{};  // by sub-address
};

}  // namespace mirvo::simulator
