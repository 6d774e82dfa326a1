// The blocks of scaler channels: where each channel is wired, and how its count is printed.
#pragma once

#include "shell/parameters/motor_table.h"

namespace mirvo {

inline constexpr int max_channels = 12;
// The sub-addresses of a scaler module that `sset` takes. A new start wires a block's channels to
// 1 to 12.
inline constexpr int channels_per_module = 4;

// The channels that have a fixed meaning.
enum : int { monitor_channel, timer_channel, detector_channel, temperature_channel };

inline std::int16_t nscl = 4;

// The counting channel of the scans: from 0 up a scaler channel, below 0 the analyser bin -ct_ch.
inline std::int16_t ct_ch = 2;

// The printed value of a channel is (cts SF_OP scale) NCH_OP (cts of channel NCH).
struct scaler_set {
    template <class T>
    using Column = std::array<T, max_channels>;

    Column<Label> label;
    Column<std::int16_t> sl;  // the station
    Column<bool> prt;
    Column<std::int16_t> ch = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // the sub-address + 1
    Column<long> cts{};
    Column<double> scale = {1, 262144, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    Column<std::int16_t> dec = filled<std::int16_t, max_channels>(9);  // the column's width
    Column<char> sf_op = filled<char, max_channels>('m');
    Column<char> nch_op = filled<char, max_channels>('m');
    Column<std::int16_t> nch = filled<std::int16_t, max_channels>(1);  // from 1
};

// Normal counting; then the background before, the sweep and the background after an integration.
extern scaler_set scl_mon;
extern scaler_set scl_b1;
extern scaler_set scl_i;
extern scaler_set scl_b2;

// The labels that a new start gives the block.
std::span<const Label> initial_labels(const scaler_set& block);

// The blocks that a record shows.
std::span<scaler_set* const> counter_blocks(bool integration);

double scaler_value(int channel, const scaler_set& block);

// The raw count of the counting channel, in this block or in a bin; 0 if `ct_ch` names neither.
long counting_channel(const scaler_set& block);

void spar_cmd();
void iparm_cmd();
void sset_cmd();
void iset_cmd();
void i1set_cmd();
void i2set_cmd();

}  // namespace mirvo
