// The PC's I/O ports and physical memory, and what has to stand behind them.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace mirvo::platform {

using Port = std::uint16_t;
using Address = std::uint32_t;

class Bus {
public:
    Bus() = default;
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    virtual ~Bus() = default;

    virtual std::uint8_t in(Port port) = 0;
    virtual void out(Port port, std::uint8_t value) = 0;
    virtual std::uint8_t peek(Address address) = 0;
    virtual void fill(Address address, std::uint32_t count, std::uint8_t value) = 0;

    // The first moment later than `after` at which a poll may find something new, or `never`.
    virtual Time next_change(Time after) = 0;
};

inline Bus* attached_bus = nullptr;

inline std::uint8_t in_port(Port port) { return attached_bus->in(port); }

// Only the low byte of `value` reaches the port.
inline void out_port(Port port, int value) {
    attached_bus->out(port, static_cast<std::uint8_t>(value));
}

inline std::uint8_t peek(Address address) { return attached_bus->peek(address); }
inline void poke(Address address, std::uint8_t value) { attached_bus->fill(address, 1, value); }
inline void zero_memory(Address address, std::uint32_t count) {
    attached_bus->fill(address, count, 0);
}

}  // namespace mirvo::platform
