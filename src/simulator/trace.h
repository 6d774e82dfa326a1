// The optional log of everything that the program has asked of the instrument.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/descriptor.h"
#include "simulator/stations.h"

namespace mirvo::simulator {

// Every line is flushed, so the file is complete however the program ends.
class Trace {
public:
    explicit Trace(const std::string& path) {
        if (path.empty()) return;
        file_.open(path);
        if (!file_) platform::throw_file_fault("write", path);
    }

    void cycle(int station, const Cycle& cycle, Response response) {
        if (!file_.is_open()) return;
        file_ << station << ' ' << cycle.a << ' ' << cycle.f << ' ' << cycle.data << ' '
              << response.q << ' ' << response.x << std::endl;
    }

    void serial(std::uint8_t byte) {
        if (!file_.is_open()) return;
        const char* digits = "0123456789ABCDEF";
        file_ << "serial " << digits[byte >> 4] << digits[byte & 15] << std::endl;
    }

private:
    std::ofstream file_;
};

}  // namespace mirvo::simulator
