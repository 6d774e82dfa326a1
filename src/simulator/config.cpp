// Reads and checks sim.conf.
#include "simulator/config.h"

#include <ini.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "platform/settings.h"
#include "simulator/stations.h"

namespace mirvo::simulator {
namespace {

// Fills a Config that starts with its defaults, one key at a time. ini_parse calls on_line for
// each pair, read_setting picks the reader for the key, and a reader returns false for a value it
// refuses. That comes back as a line number, which read_config turns into a Fault. Some readers
// store before they check; the throw then discards the whole Config.
constexpr double silicon_reciprocal_length = 1.156907;
constexpr double longest_seconds = 1e9;
constexpr double least_cell_volume = 1e-9;

// All the numbers of a value; none when anything else stands there.
template <class Number>
std::vector<Number> numbers_in(std::string value) {
    std::ranges::replace(value, ',', ' ');
    std::istringstream words(value);
    std::vector<Number> numbers;
    while (!(words >> std::ws).eof()) {
        // A word that is no number empties the whole result: "3.5" read as int gives 3, then fails
        // at ".5". An empty value gives the same empty list, so a caller that allows one must look
        // at the text itself.
        if (!(words >> numbers.emplace_back())) return {};
    }
    return numbers;
}

bool read_positive(double& setting, const std::string& value) {
    const auto numbers = numbers_in<double>(value);
    if (numbers.size() != 1 || numbers[0] <= 0) return false;
    setting = numbers[0];
    return true;
}

bool read_choice(bool& setting, const std::string& value, const char* no, const char* yes) {
    setting = value == yes;
    return setting || value == no;
}

bool read_ub(Config& config, const std::string& value) {
    const auto numbers = numbers_in<double>(value);
    if (numbers.size() != 9) return false;
    // Row by row: the sixth number, i = 5, goes to ub[1][2].
    for (std::size_t i = 0; i < numbers.size(); ++i) config.ub[i / 3][i % 3] = numbers[i];
    const double volume = std::abs(determinant(config.ub));
    // Rows that lie nearly in one plane span almost no volume, and such a matrix has no usable
    // inverse.
    return std::isfinite(volume) && volume > least_cell_volume;
}

bool read_seed(Config& config, const std::string& value) {
    const auto numbers = numbers_in<unsigned long>(value);
    if (numbers.size() != 1) return false;
    config.seed = numbers[0];
    return true;
}

bool read_beam_off(Config& config, const std::string& value) {
    const auto seconds = numbers_in<double>(value);
    if (seconds.size() != 2 || seconds[0] < 0 || seconds[1] < seconds[0]) return false;
    const auto to_time = [](double span) {
        // The cap comes before the conversion, since a huge number of seconds would not fit the
        // integer ticks of Time.
        return std::chrono::round<Time>(
            std::chrono::duration<double>(std::min(span, longest_seconds)));
    };
    config.beam_off_from = to_time(seconds[0]);
    config.beam_off_to = to_time(seconds[1]);
    return true;
}

bool read_switch(Config& config, const std::string& value) {
    const auto numbers = numbers_in<int>(value);
    if (numbers.size() != 4) return false;
    const LimitSwitches pair{numbers[0], numbers[1], numbers[2], numbers[3]};
    config.switches.push_back(pair);
    // The station must hold a motor module, and low must be under high, as an Axis measures its
    // room to move between them.
    return std::ranges::count(e500_stations, pair.station) == 1 && pair.channel >= 1 &&
           pair.channel <= e500_channels && pair.low < pair.high;
}

bool read_empty(Config& config, const std::string& value) {
    const auto stations = numbers_in<int>(value);
    config.empty.insert(stations.begin(), stations.end());
    const auto in_crate = [](int station) { return station >= 1 && station <= last_station; };
    // The key may stand with no value, and then no station is taken out. The range matters to
    // Crate, which uses these numbers as indices into taken_out_.
    return value.empty() || (!stations.empty() && std::ranges::all_of(stations, in_crate));
}

bool read_setting(Config& config, const std::string& key, const std::string& value) {
    if (key == "ub") return read_ub(config, value);
    if (key == "wv") return read_positive(config.wv, value);
    if (key == "peak_width") return read_positive(config.peak_width, value);
    if (key == "sample") return read_choice(config.powder, value, "crystal", "powder");
    if (key == "seed") return read_seed(config, value);
    if (key == "preset_input") {
        return read_choice(config.preset_counts_clock, value, "monitor", "clock");
    }
    if (key == "beam_off") return read_beam_off(config, value);
    if (key == "switch") return read_switch(config, value);
    if (key == "empty") return read_empty(config, value);
    if (key == "trace") config.trace = value;
    return key == "trace";
}

int on_line(void* config, const char* section, const char* key, const char* value) {
    // A key below a [section] heading is refused too; 0 tells ini_parse that the line is bad.
    return *section == '\0' && read_setting(*static_cast<Config*>(config), key, value) ? 1 : 0;
}

}  // namespace

Matrix default_crystal() {
    // The turns are about different axes, so together they tilt by about the root of 0.08² +
    // 0.06², which is 0.1.
    Matrix ub = about_z(0.08) * about_y(0.06);
    for (Vector& row : ub) {
        for (double& element : row) element *= silicon_reciprocal_length;
    }
    return ub;
}

Config read_config(const std::filesystem::path& file) {
    Config config;
    if (!std::filesystem::exists(file)) return config;
    const int bad_line = ini_parse(file.c_str(), on_line, &config);
    if (bad_line < 0) throw platform::Fault("cannot read " + file.native());
    if (bad_line > 0) {
        throw platform::Fault(file.native() + ", line " + std::to_string(bad_line) +
                              ": unknown key or bad value");
    }
    return config;
}

}  // namespace mirvo::simulator
