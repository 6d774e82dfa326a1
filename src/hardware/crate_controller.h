// The driver of the crate-controller card: one dataway cycle at a time, with no retry.
#pragma once

#include <cstdint>

namespace mirvo {

// The number of the crate.
inline int fd = 0;

// Station, function code and sub-address.
struct Naf {
    int n;
    int f;
    int a;
};

struct Reply {
    bool q;
    bool x;
    std::uint32_t data;  // of a read
};

// Values of the crate-control register.
enum class CrateControl { counting = 0, inhibit = 4, initial = 0x40 };

void cam_init();
void cam_crate(CrateControl value);

Reply cam_w24(Naf naf, std::int32_t data);
Reply cam_r24(Naf naf);
// For control functions: a read of 16 bits.
Reply cam_ctl(Naf naf);

}  // namespace mirvo
