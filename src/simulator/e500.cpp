// The dataway side of an E500.
#include "simulator/e500.h"

#include <algorithm>
#include <cstring>

namespace mirvo::simulator {
namespace {

// Answers dataway cycles for eight motor channels and keeps their positions in memory that the
// caller owns. An execute cycle copies live axis state into the latches, and register reads return
// only what was latched, so a reader has to latch first. Writes set a channel's offset, step count
// or speed word, or start and stop its axis with the values written before. Each write ends by
// saving the channel, and the constructor places the axes from that same memory.
constexpr std::uint32_t moving_bit = 1 << 2;
constexpr std::uint32_t low_switch_bit = 1 << 6;
constexpr std::uint32_t high_switch_bit = 1 << 7;

constexpr std::uint32_t start_command = 7;
constexpr std::uint32_t stop_command = 65;

// Far beyond any real travel: a number like this comes from a damaged file.
constexpr std::int64_t farthest = std::int64_t{1} << 40;

// Moves the sign bit of a 24-bit word up to bit 31 and shifts back, which copies it into the top
// byte: 0xFFFFFF gives -1, 0x000064 gives 100.
std::int32_t to_signed(std::uint32_t word) { return static_cast<std::int32_t>(word << 8) >> 8; }

std::int64_t plausible(std::int64_t steps) {
    return steps > -farthest && steps < farthest ? steps : 0;
}

}  // namespace

E500::E500(int station, const Config& config, std::span<std::uint8_t> memory) : memory_(memory) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Kept kept{};
        std::memcpy(&kept, &memory_[i * sizeof kept], sizeof kept);
        channels_[i].axis.place(plausible(kept.shaft));
        channels_[i].register_offset = plausible(kept.register_offset);
    }
    for (const LimitSwitches& pair : config.switches) {
        if (pair.station != station) continue;
        channels_[pair.channel - 1].axis.fit_switches(pair.low, pair.high);
    }
}

Response E500::cycle(Cycle& cycle) {
    switch (cycle.f) {
        case read_register: cycle.data = latched_[cycle.a]; return accepted;
        case read_identity: return accepted;
        case execute: latch(cycle.a == 1, cycle.time); return accepted;
        case write_register:
        case write_control: write(cycle); return accepted;
        default: return no_answer;
    }
}

// Both kinds of latch fill sub-addresses 8 to 15, with speed words or with positions, so a read
// there returns whichever was latched last. A position latch leaves the status in 0 to 7 as it
// was.
void E500::latch(bool status_and_speed, Time now) {
    for (int i = 0; i < e500_channels; ++i) {
        const Channel& channel = channels_[i];
        const Axis& axis = channel.axis;
        if (status_and_speed) {
            latched_[i] = (axis.moving(now) ? moving_bit : 0) |
                          (axis.on_low_switch(now) ? low_switch_bit : 0) |
                          (axis.on_high_switch(now) ? high_switch_bit : 0);
            latched_[i + e500_channels] = channel.speed_word;
        } else {
            latched_[i + e500_channels] =
                (axis.position(now) + channel.register_offset) & dataway_mask;
        }
    }
}

void E500::write(const Cycle& cycle) {
    const int index = cycle.a % e500_channels;
    const bool second_bank = cycle.a >= e500_channels;
    Channel& channel = channels_[index];
    if (cycle.f == write_register && second_bank) {
        // The shaft itself is not moved. With the shaft at 1000, writing 200 keeps an offset of
        // -800, and at shaft 1500 the register then reads 700.
        channel.register_offset = to_signed(cycle.data) - channel.axis.position(cycle.time);
    } else if (cycle.f == write_register) {
        channel.steps = to_signed(cycle.data);
    } else if (second_bank) {
        channel.speed_word = cycle.data;
    } else if (cycle.data == stop_command) {
        channel.axis.stop(cycle.time);
    } else if ((cycle.data & 0xFF) == start_command) {
        // The low half of the speed word is passed as it is, the high half in hundredths:
        // 0x00C807D0 gives 2000 and 2.0.
        channel.axis.start(cycle.time, channel.steps, channel.speed_word & 0xFFFF,
                           (channel.speed_word >> 16) / 100.0);
    }
    keep(index);
}

// A move is kept as if it were over: a crate finishes it whatever becomes of the program.
void E500::keep(int channel_index) {
    const Channel& channel = channels_[channel_index];
    const Kept kept{channel.axis.destination(), channel.register_offset};
    std::memcpy(&memory_[channel_index * sizeof kept], &kept, sizeof kept);
}

Time E500::next_change(Time after) const {
    Time first = never;
    for (const Channel& channel : channels_) {
        // Strictly later, so that a caller who passes the time of one change gets the following
        // one.
        if (channel.axis.end() > after) first = std::min(first, channel.axis.end());
    }
    return first;
}

}  // namespace mirvo::simulator
