// The card's ports, and the order in which a cycle uses them.
#include "hardware/crate_controller.h"

#include "platform/bus.h"

namespace mirvo {
namespace {

using platform::in_port;
using platform::out_port;

enum CardPort : platform::Port {
    write_high = 0x240,
    write_middle,
    write_low,
    sub_address,
    function,
    station,
    crate_control,
    cycle_start,
    status,
    read_high,
    read_middle,
    read_low,
    interface_control = 0x24F,
};

void cam_naf(Naf naf) {
    out_port(station, naf.n);
    out_port(function, naf.f);
    out_port(sub_address, naf.a);
}

void cam_wdata16(std::int32_t data) {
    out_port(write_low, data);
    out_port(write_middle, data >> 8);
}

// The card completes the cycle within the write that starts it.
Reply cam_go() {
    out_port(cycle_start, 0);
    const bool q = (in_port(status) & 1) != 0;
    const bool x = (in_port(status) & 2) != 0;
    return {q, x, 0};
}

std::uint32_t cam_rdata16() {
    const std::uint32_t middle = in_port(read_middle);
    return middle << 8 | in_port(read_low);
}

// The register's other bits belong to block transfers, and stay 0.
void cam_select(int crate) { out_port(interface_control, ((crate - 1) & 3) << 4); }

}  // namespace

void cam_init() {
    fd = 1;
    cam_select(fd);
    cam_crate(CrateControl::initial);
}

void cam_crate(CrateControl value) { out_port(crate_control, static_cast<int>(value)); }

Reply cam_w24(Naf naf, std::int32_t data) {
    cam_naf(naf);
    cam_wdata16(data);
    out_port(write_high, data >> 16);
    return cam_go();
}

Reply cam_ctl(Naf naf) {
    cam_naf(naf);
    Reply reply = cam_go();
    reply.data = cam_rdata16();
    return reply;
}

Reply cam_r24(Naf naf) {
    Reply reply = cam_ctl(naf);
    reply.data |= in_port(read_high) << 16;
    return reply;
}

}  // namespace mirvo
