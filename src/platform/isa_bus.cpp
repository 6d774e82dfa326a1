// Port and memory accesses on the real bus.
#include "platform/isa_bus.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/settings.h"

namespace mirvo::platform {
namespace {

// Segment 0xD000, where adapter cards show their memory. Nothing else is ever mapped.
constexpr Address adapter_start = 0xD0000;
constexpr Address adapter_size = 0x10000;

constexpr std::chrono::milliseconds poll_interval{10};

}  // namespace

IsaBus::IsaBus(std::string port_device, std::string memory_device)
    : port_device_(std::move(port_device)),
      memory_device_(std::move(memory_device)),
      ports_(port_device_.c_str(), O_RDWR) {
    if (!ports_) throw_file_fault("open", port_device_);
}

std::uint8_t IsaBus::in(Port port) {
    std::uint8_t value = 0;
    if (::pread(ports_.get(), &value, 1, port) != 1) throw_file_fault("read", port_device_);
    return value;
}

void IsaBus::out(Port port, std::uint8_t value) {
    if (::pwrite(ports_.get(), &value, 1, port) != 1) throw_file_fault("write", port_device_);
}

std::uint8_t IsaBus::peek(Address address) { return cell(address); }

void IsaBus::fill(Address address, std::uint32_t count, std::uint8_t value) {
    for (std::uint32_t i = 0; i < count; ++i) cell(address + i) = value;
}

// Real modules do not say when they will be done, so they are asked at a steady pace.
Time IsaBus::next_change(Time after) { return after + poll_interval; }

volatile std::uint8_t& IsaBus::cell(Address address) {
    if (address - adapter_start >= adapter_size) throw Fault("access outside the adapter memory");
    if (!memory_) {
        memory_.emplace(Mapping::of_device(memory_device_.c_str(), adapter_start, adapter_size));
    }
    return memory_->bytes()[address - adapter_start];
}

}  // namespace mirvo::platform
