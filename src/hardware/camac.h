// The three kinds of CAMAC cycle. Each reports a missing X and returns Q.
#pragma once

#include <cstdint>

#include "hardware/crate_controller.h"

namespace mirvo {

namespace function_code {
enum : int {
    read = 0,
    read_second = 1,
    test_lam = 8,
    clear = 9,
    clear_second = 11,
    write = 16,
    write_second = 17,
    disable = 24,
    execute = 25,
    enable = 26,
};
}

inline bool is_station(int station) { return station >= 1 && station <= 23; }

bool Camset(Naf naf);
bool Camwrite(Naf naf, std::int32_t data);
bool Camread(Naf naf, std::uint32_t& data);

// The same, repeated until the module answers with Q. Only Ctrl-C ends that wait.
void set_until_q(Naf naf);
void write_until_q(Naf naf, std::int32_t data);
std::uint32_t read_until_q(Naf naf);

}  // namespace mirvo
