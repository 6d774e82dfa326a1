// The counting modules: scalers, and the preset counter that gates them.
#pragma once

#include "simulator/beamline.h"

namespace mirvo::simulator {

// Sub-addresses 0 to 3 count the monitor, the clock, the detector and the temperature signal.
class Scaler {
public:
    Scaler(Beamline& beamline, std::uint64_t noise_key)
        : beamline_(beamline), noise_key_(noise_key) {}

    Response cycle(Cycle& cycle);

private:
    enum Input { monitor, clock, detector, temperature, inputs };

    std::uint64_t count(int input, Time now);

    Beamline& beamline_;
    std::uint64_t noise_key_;
    std::array<Exposure, inputs> cleared_at_{};
};

class PresetCounter {
public:
    explicit PresetCounter(Beamline& beamline) : beamline_(beamline) {}

    Response cycle(const Cycle& cycle);

private:
    void load(Time now);

    Beamline& beamline_;
    std::uint32_t mode_ = 0;
    std::uint32_t preset_ = 0;  // one more than the pulses to count
    bool armed_ = false;        // the end of the count raises the LAM
};

}  // namespace mirvo::simulator
