// Reads the PC's settings from the environment.
#include "platform/settings.h"

#include <cstdlib>
#include <string>

namespace mirvo::platform {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Whether a variable with two possible values has the one that is not its default.
bool chooses(const char* name, const std::string& usual, const std::string& other) {
    const std::string value = environment(name);
    if (value.empty() || value == usual) return false;
    if (value == other) return true;
    throw Fault(std::string(name) + " is '" + value + "'; it must be '" + usual + "' or '" + other +
                "'");
}

std::filesystem::path default_home() {
    const std::filesystem::path data = environment("XDG_DATA_HOME");
    if (data.is_absolute()) return data / "mirvo";
    const std::filesystem::path user = environment("HOME");
    if (user.empty()) throw Fault("neither MIRVO_HOME nor HOME is set");
    return user / ".local/share/mirvo";
}

}  // namespace

Settings read_settings() {
    Settings settings;
    settings.simulated = !chooses("MIRVO_BUS", "sim", "isa");
    settings.virtual_clock = chooses("MIRVO_CLOCK", "real", "virtual");
    const std::filesystem::path home = environment("MIRVO_HOME");
    if (!settings.simulated && settings.virtual_clock) {
        throw Fault("MIRVO_CLOCK=virtual cannot be used with MIRVO_BUS=isa");
    }
    // The default home holds a set-up made for the simulator, which must never drive real motors.
    if (!settings.simulated && home.empty()) throw Fault("MIRVO_BUS=isa needs MIRVO_HOME");
    settings.home = std::filesystem::absolute(home.empty() ? default_home() : home);
    return settings;
}

}  // namespace mirvo::platform
