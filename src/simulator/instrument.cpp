// Decodes port numbers and addresses to the cards that answer there.
#include "simulator/instrument.h"

#include "simulator/noise.h"

namespace mirvo::simulator {
namespace {

using platform::Address;
using platform::Port;

// Routes each port or memory access to the crate, the analyser or a few registers held here. The
// analyser is reached in two ways: through its data port at the address set beforehand in two
// halves, or directly through its memory range. Both lead to the same object, so a byte written
// one way is seen by the other. Reads that nothing answers give the floating bus value, and such
// writes are dropped.
constexpr Port interrupt_mask_port = 0x21;
constexpr Port analyser_data = 0x1E0;
constexpr Port analyser_address_high = 0x1E1;
constexpr Port analyser_address_low = 0x1E2;
constexpr Port crate_ports = 0x240;
constexpr Port serial_data = 0x2F8;
constexpr Port serial_line_control = 0x2FB;
constexpr Address analyser_memory = 0xD0000;

constexpr std::uint8_t divisor_latch_bit = 0x80;
constexpr std::uint8_t floating_bus = 0xFF;

bool is_crate(Port port) { return port >= crate_ports && port < crate_ports + Crate::port_count; }

bool is_analyser(Address address) { return address - analyser_memory < Analyser::address_space; }

}  // namespace

// The order of the members matters: the crate takes the configuration and the trace, and the
// analyser takes the crate's beamline, so each must be built before what uses it.
Instrument::Instrument(const std::filesystem::path& home)
    : config_(read_config(home / "sim.conf")),
      trace_(config_.trace),
      crate_(config_, home / "sim.positions", trace_),
      analyser_(crate_.beamline(), mix(config_.seed, 0)) {}

std::uint8_t Instrument::in(Port port) {
    if (is_crate(port)) return crate_.in(port - crate_ports);
    if (port == analyser_data) return analyser_.read(analyser_address_);
    return port == interrupt_mask_port ? interrupt_mask_ : floating_bus;
}

void Instrument::out(Port port, std::uint8_t value) {
    if (is_crate(port)) return crate_.out(port - crate_ports, value);
    switch (port) {
        case analyser_data: analyser_.fill(analyser_address_, 1, value); break;
        case analyser_address_high:
            // Replaces only the high byte: 0x1234 becomes 0xAB34 when 0xAB is written. The data
            // port does not advance the address.
            analyser_address_ = value << 8 | (analyser_address_ & 0xFF);
            break;
        case analyser_address_low: analyser_address_ = (analyser_address_ & 0xFF00) | value; break;
        case interrupt_mask_port: interrupt_mask_ = value; break;
        case serial_line_control: divisor_latch_ = (value & divisor_latch_bit) != 0; break;
        case serial_data:
            // While the divisor latch is set, this port takes half of the baud rate divisor, which
            // must not appear in the trace as text.
            if (!divisor_latch_) trace_.serial(value);
            break;
        default: break;
    }
}

std::uint8_t Instrument::peek(Address address) {
    return is_analyser(address) ? analyser_.read(address - analyser_memory) : floating_bus;
}

void Instrument::fill(Address address, std::uint32_t count, std::uint8_t value) {
    if (is_analyser(address)) analyser_.fill(address - analyser_memory, count, value);
}

}  // namespace mirvo::simulator
