// The card's registers in its two access modes.
#include "hardware/analyser.h"

#include "platform/bus.h"
#include "shell/console/standard_streams.h"

namespace mirvo {
namespace {

using platform::in_port;
using platform::out_port;

constexpr platform::Address card_memory = 0xD0000;
constexpr platform::Port data_port = 0x1E0;
constexpr platform::Port address_high_port = 0x1E1;
constexpr platform::Port address_low_port = 0x1E2;
constexpr platform::Port interrupt_mask_port = 0x21;
constexpr int irq3_bit = 1 << 3;

// Addresses on the card, in either mode.
constexpr int bytes_per_channel = 4;
constexpr int registers = 0x8000;
constexpr int control_register = 0x8003;
constexpr int channels_in_memory = 4096;
constexpr int channels_on_ports = 1024;

using Registers = std::array<std::uint8_t, 6>;

// One order to the card in both of its forms; operate picks the form that the current access mode
// needs.
struct Operation {
    std::uint8_t memory_command;  // the last byte of the control block
    Registers port_bytes;
};

constexpr Registers memory_set_up = {0x70, 0x50, 0xFC, 0x13, 0x00, 0x00};
constexpr Operation start = {0xC3, {0x28, 0x0A, 0xBF, 0xC8, 0x00, 0xC0}};
constexpr Operation stop = {0x00, {0x28, 0x0A, 0xBF, 0xCA, 0x00, 0x40}};

// The control block cannot be read back, and is always written whole.
Registers mca_block{};

// Both halves of the address go out before the data port is used: 0x8003 puts 0x80 in the high
// port.
void select(int address) {
    out_port(address_low_port, address);
    out_port(address_high_port, address >> 8);
}

std::uint8_t mca_rd(int address) {
    select(address);
    return in_port(data_port);
}

void mca_wr(int address, int value) {
    select(address);
    out_port(data_port, value);
}

// The strobe bit is raised and then dropped with the other bits held. A value of 0xC8 goes out as
// 0xCA and then 0xC8.
void mca_ctl(int value) {
    constexpr int strobe = 0x02;
    mca_wr(control_register, value | strobe);
    mca_wr(control_register, value & ~strobe);
}

void write_block() {
    for (std::size_t i = 0; i < mca_block.size(); ++i)
        platform::poke(card_memory + registers + i, mca_block[i]);
}

// This gives the first five bytes of the block their values. operate changes just the last byte,
// so in memory mode mca_clear has to come before mca_start.
void mca_init() {
    mca_block = memory_set_up;
    write_block();
}

void operate(const Operation& operation) {
    if (mca == analyser_in_memory) {
        mca_block.back() = operation.memory_command;
        write_block();
    } else if (mca == analyser_on_ports) {
        // The control register is the fourth of the six, so its byte, 0xC8 for a start, is strobed
        // first. The loop then writes all six from 0x8000 upwards, that one included.
        mca_ctl(operation.port_bytes[control_register - registers]);
        int address = registers;
        for (const std::uint8_t byte : operation.port_bytes) mca_wr(address++, byte);
    }
}

// The result is a long so that mca_sum can shift the third byte up by 16 bits.
long read_byte(int address) {
    return mca == analyser_on_ports ? mca_rd(address) : platform::peek(card_memory + address);
}

// With no analyser the count is 0, which leaves the loops of mca_clear and mca_sum nothing to do.
int channel_count() {
    if (mca == analyser_in_memory) return channels_in_memory;
    return mca == analyser_on_ports ? channels_on_ports : 0;
}

}  // namespace

// The mask is read first and written back with one more bit, so the other interrupt lines stay as
// they were.
void mca_irq_mask() {
    if (mca == analyser_on_ports)
        out_port(interrupt_mask_port, in_port(interrupt_mask_port) | irq3_bit);
}

void mca_clear() {
    const int size = channel_count() * bytes_per_channel;
    if (mca == analyser_in_memory) {
        platform::zero_memory(card_memory, size - 1);  // a channel's fourth byte holds no counts
        mca_init();
    } else {
        for (int address = 0; address < size; ++address) mca_wr(address, 0);
    }
}

void mca_start() {
    forbid_while_passing("start the analyser");
    operate(start);
}

void mca_stop() { operate(stop); }

long mca_sum(int first, int last) {
    if (first == no_channel || last == no_channel) return 0;
    // Limits beyond the card are cut to it: on ports, 1000 to 2000 sums channels 1000 to 1023. If
    // the first limit is above the last, the sum is 0.
    last = std::min(last, channel_count() - 1);
    long sum = 0;
    for (int channel = std::max(first, 0); channel <= last; ++channel) {
        // The lowest byte comes first: 0x10, 0x02, 0x00 is 16 + 2 * 256 = 528 counts.
        for (int byte = 0; byte < 3; ++byte)
            sum += read_byte(channel * bytes_per_channel + byte) << 8 * byte;
    }
    return sum;
}

void roi_integrate() {
    for (int k = 0; k < bins_in_use(); ++k) bin_counts[k] = mca_sum(bin_start[k], bin_end[k]);
}

}  // namespace mirvo
