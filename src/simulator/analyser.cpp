// The analyser's spectrum: the elastic line, two fluorescence lines and a low continuum.
#include "simulator/analyser.h"

#include <algorithm>

#include "simulator/noise.h"

namespace mirvo::simulator {
namespace {

// Works a channel's count out from doses instead of following pulses. The constructor tabulates
// what each lit channel gets from one photon and from one second of beam. The run bit starts and
// stops the dose, and a write to memory stores its bytes together with the dose at that moment. A
// read then adds to those bytes a random count whose mean comes from the dose since.
constexpr std::uint32_t run_register = 0x8005;
constexpr std::uint8_t run_bit = 0x80;

// Lines, by their channel; a channel is 20 eV wide.
constexpr double elastic_channel = 402;
constexpr double line_sigma = 7;

struct FluorescenceLine {
    double channel;
    double rate;  // counts a second
};

constexpr std::array<FluorescenceLine, 3> fluorescence = {{{87, 3000}, {320, 6000}, {353, 900}}};
constexpr double continuum_rate = 6;  // in channel 0
constexpr double continuum_decay = 400;

// The height of a normal curve of unit area serves as the area over one channel, which is close
// while sigma spans several channels. At the centre it is 1 / (7 * 2.507), or 0.057; past 10
// sigmas, 70 channels, it is cut to zero.
double line_share(double channel, double centre) {
    const double sigmas = (channel - centre) / line_sigma;
    if (std::abs(sigmas) > 10) return 0;
    return std::exp(-sigmas * sigmas / 2) / (line_sigma * std::sqrt(2 * std::numbers::pi));
}

}  // namespace

Analyser::Analyser(Beamline& beamline, std::uint64_t noise_key)
    : beamline_(beamline), noise_key_(noise_key) {
    for (std::uint32_t channel = 0; channel < lit_channels; ++channel) {
        Dose& share = share_[channel];
        share.photons = line_share(channel, elastic_channel);
        share.seconds = continuum_rate * std::exp(-(channel / continuum_decay));
        for (const auto& line : fluorescence) {
            share.seconds += line.rate * line_share(channel, line.channel);
        }
    }
}

Analyser::Dose Analyser::beamline_dose() {
    const Exposure total = beamline_.exposure(platform::now());
    return {total.photons, std::chrono::duration<double>(total.lit).count()};
}

Analyser::Dose Analyser::acquired() {
    if (!acquiring_) return acquired_;
    const Dose total = beamline_dose();
    return {acquired_.photons + (total.photons - started_at_.photons),
            acquired_.seconds + (total.seconds - started_at_.seconds)};
}

void Analyser::set_acquiring(bool acquiring) {
    if (acquiring == acquiring_) return;
    // This sum must come first: acquired() looks at started_at_ and acquiring_, which the next two
    // lines change.
    acquired_ = acquired();
    started_at_ = beamline_dose();
    acquiring_ = acquiring;
}

std::uint32_t Analyser::channel_count(std::uint32_t channel) {
    const std::uint32_t first = channel * channel_bytes;
    const std::uint32_t base =
        written_[first] | written_[first + 1] << 8 | written_[first + 2] << 16;
    if (channel >= lit_channels) return base;
    const Dose dose = acquired();
    const double mean = share_[channel].photons * (dose.photons - written_at_[channel].photons) +
                        share_[channel].seconds * (dose.seconds - written_at_[channel].seconds);
    return (base + poisson_count(mean, mix(noise_key_, channel))) & dataway_mask;
}

std::uint8_t Analyser::read(std::uint32_t address) {
    if (address >= memory_size) return 0;
    const std::uint32_t channel = address / channel_bytes;
    const std::uint32_t byte = address % channel_bytes;
    if (byte == 0 || channel != latched_channel_) {
        latched_channel_ = channel;
        // Were the bytes counted apart, a step from 0x01FF to 0x0200 between two reads could come
        // out as 0x02FF.
        latched_count_ = channel_count(channel);
    }
    return latched_count_ >> (8 * byte);
}

void Analyser::fill(std::uint32_t address, std::uint32_t count, std::uint8_t value) {
    const std::uint32_t end = address + count;
    if (address <= run_register && run_register < end) set_acquiring((value & run_bit) != 0);
    if (address >= memory_size) return;
    std::fill(written_.begin() + address, written_.begin() + std::min(end, memory_size), value);
    // A channel that is written to starts afresh from what was written.
    const std::uint32_t first = std::min(address / channel_bytes, lit_channels);
    // Rounding up takes in a channel that is written only in part: one byte at address 5 gives
    // first 1 and last 2, so channel 1 restarts.
    const std::uint32_t last = std::min((end + channel_bytes - 1) / channel_bytes, lit_channels);
    std::fill(written_at_.begin() + first, written_at_.begin() + last, acquired());
    // No channel has this number, so the next read counts again even if it asks for a middle byte.
    latched_channel_ = memory_size;
    if (address == 0) noise_key_ = mix(noise_key_, lit_channels);
}

}  // namespace mirvo::simulator
