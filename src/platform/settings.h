// How the PC is put together, as the environment asks for it.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace mirvo::platform {

// The PC cannot be put together, or its bus has failed. The text is meant for the operator.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Settings {
    std::filesystem::path home;  // absolute; holds the drives
    bool simulated = true;
    bool virtual_clock = false;
    // For runs on untrusted input: no file outside `home` is reached and no program is started.
    bool confined = false;
    // The file descriptors of the console and of the error stream.
    int input = 0;
    int output = 1;
    int error = 2;
};

// Reads MIRVO_HOME, MIRVO_BUS and MIRVO_CLOCK. Throws a Fault for a bad value.
Settings read_settings();

}  // namespace mirvo::platform
