// The sample's temperature. Each program is linked with one back end.
#pragma once

#include <cstdint>

namespace mirvo {

// The scans read the temperature before their header.
inline std::int16_t tchk = 0;
// The mode that the temperature programs get from a command without a mode word.
inline std::int16_t t_fil = 3;

struct TemperatureBackEnd {
    // The commands `st`, `rt` and `dt`, and `chgt` with `dchg`.
    void (*set)();
    void (*show)();
    void (*step)();
    void (*ramp)();
    void (*read_for_scan)();
};

extern const TemperatureBackEnd temperature;

}  // namespace mirvo
