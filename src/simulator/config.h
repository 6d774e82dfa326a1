// The settings of the simulated instrument, from the optional file sim.conf.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "simulator/rotation.h"

namespace mirvo::simulator {

using platform::never;
using platform::Time;

struct LimitSwitches {
    int station;
    int channel;  // from 1
    long low;     // steps of the shaft
    long high;
};

// Silicon, mounted about a tenth of a degree off the first set-up.
Matrix default_crystal();

struct Config {
    Matrix ub = default_crystal();  // 1/Å, with 2π
    double wv = 4.07528;            // 1/Å
    double peak_width = 0.004;      // sigma in 1/Å
    bool powder = false;
    unsigned long seed = 1;
    bool preset_counts_clock = false;
    Time beam_off_from{};
    Time beam_off_to{};
    std::vector<LimitSwitches> switches;
    std::set<int> empty;
    std::string trace;
};

// Throws a platform::Fault that names the first bad line.
Config read_config(const std::filesystem::path& file);

}  // namespace mirvo::simulator
