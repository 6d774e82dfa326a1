// Where the modules sit in the simulated crate, and the dataway that reaches them.
#pragma once

#include <array>
#include <cstdint>

#include "platform/clock.h"

namespace mirvo::simulator {

inline constexpr int last_station = 23;
inline constexpr int dac_station = 1;
inline constexpr int preset_station = 9;
inline constexpr int attenuator_station = 22;
inline constexpr std::array e500_stations = {8, 20};
inline constexpr std::array scaler_stations = {6, 16, 18, 19};

inline constexpr int e500_channels = 8;

inline constexpr std::uint32_t dataway_mask = 0xFFFFFF;

// The function codes that the modules know.
enum Function {
    read_register = 0,
    read_identity = 1,
    test_lam = 8,
    clear_register = 9,
    clear_lam = 11,
    write_register = 16,
    write_control = 17,
    disable = 24,
    execute = 25,
    enable = 26,
};

struct Cycle {
    int a;
    int f;
    std::uint32_t data;  // written, or filled in by a read
    platform::Time time;
};

struct Response {
    bool q;
    bool x;
};

inline constexpr Response accepted{.q = true, .x = true};
inline constexpr Response no_answer{.q = false, .x = false};

}  // namespace mirvo::simulator
