// Cycles with their report of a module that does not answer.
#include "hardware/camac.h"

#include <cerrno>
#include <cstring>

#include "platform/waiting.h"
#include "shell/console/print.h"

namespace mirvo {
namespace {

bool checked(const char* routine, Naf naf, Reply reply) {
    // A missing X is reported but does not end anything: the caller still gets Q, so the routines
    // that wait for Q report again at each try.
    if (!reply.x) {
        eprint("\n%s: %s\n", routine, std::strerror(ENXIO));
        stdout_print("fd, slot, subaddr, fnum = %o %d %d %d\n", fd, naf.n, naf.a, naf.f);
    }
    return reply.q;
}

}  // namespace

bool Camset(Naf naf) { return checked("Camset", naf, cam_ctl(naf)); }

bool Camwrite(Naf naf, std::int32_t data) { return checked("Camwrite", naf, cam_w24(naf, data)); }

bool Camread(Naf naf, std::uint32_t& data) {
    const Reply reply = cam_r24(naf);
    // The data is stored whether or not Q came, so the caller's old value is lost even when this
    // returns false.
    data = reply.data;
    return checked("Camread", naf, reply);
}

void set_until_q(Naf naf) {
    while (!Camset(naf)) platform::idle();
}

void write_until_q(Naf naf, std::int32_t data) {
    while (!Camwrite(naf, data)) platform::idle();
}

// The value returned comes from the cycle that gave Q; what earlier tries read is overwritten.
std::uint32_t read_until_q(Naf naf) {
    std::uint32_t data = 0;
    while (!Camread(naf, data)) platform::idle();
    return data;
}

}  // namespace mirvo
