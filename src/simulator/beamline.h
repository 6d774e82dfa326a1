// What reaches the counters: the beam, the gate in front of them, and the sample on its circles.
#pragma once

#include "simulator/e500.h"
#include "simulator/sample.h"

namespace mirvo::simulator {

inline constexpr Time monitor_period{10};  // 100 kHz, while there is beam
inline constexpr Time clock_period{1000};  // 1 kHz

// Running totals since the start. A counter shows the difference between two of them.
struct Exposure {
    Time open{};         // with the gate open
    Time lit{};          // of that, with beam
    double photons = 0;  // the mean of the detector's counts
};

class Beamline {
public:
    // The first four channels of `circles` turn TTH, TH, PHI and CHI.
    Beamline(const Config& config, const E500& circles);

    // Looking changes nothing: the totals do not depend on how often they are asked for.
    Exposure exposure(Time now);

    // Must be called before a motor starts or stops, so that the time until now is counted as it
    // was.
    void settle(Time now);

    void set_inhibit(Time now, bool inhibit);
    void set_attenuation(Time now, std::uint32_t code);

    void close_gate(Time now);
    void open_gate(Time now);
    // Opens it until the preset counter's input has given so many pulses.
    void open_gate_for(Time now, std::uint32_t pulses);
    // When that will be or was; `never` while the inhibit stops the preset counter.
    Time gate_closes() const { return closes_; }

private:
    Time preset_input() const;
    void plan_closing(Time now);
    Time lit_between(Time from, Time to) const;
    Time step_from(Time time) const;
    void add_span(Exposure& sum, Time from, Time to);

    const Config& config_;
    const E500& circles_;
    Sample sample_;

    bool inhibit_ = false;
    double transmission_ = 1;
    Time closes_{};
    Time preset_end_{};  // the total of the preset counter's input at which it closes the gate

    Exposure total_;
    Time settled_{};  // `total_` holds everything up to here

    Circles rated_at_{};
    double rate_;
};

}  // namespace mirvo::simulator
