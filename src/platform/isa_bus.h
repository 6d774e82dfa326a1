// The real ports and memory of the machine, through Linux's port and memory devices.
#pragma once

#include <optional>
#include <string>

#include "platform/bus.h"
#include "platform/descriptor.h"

namespace mirvo::platform {

// Every member throws a Fault when a device cannot be opened or refuses an access.
class IsaBus : public Bus {
public:
    IsaBus(std::string port_device, std::string memory_device);

    std::uint8_t in(Port port) override;
    void out(Port port, std::uint8_t value) override;
    std::uint8_t peek(Address address) override;
    void fill(Address address, std::uint32_t count, std::uint8_t value) override;
    Time next_change(Time after) override;

private:
    volatile std::uint8_t& cell(Address address);

    std::string port_device_;
    std::string memory_device_;
    Descriptor ports_;
    // Mapped at the first access: an instrument without an analyser needs no right to memory.
    std::optional<Mapping> memory_;
};

}  // namespace mirvo::platform
