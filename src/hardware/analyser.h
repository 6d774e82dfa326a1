// The multichannel-analyser card, and the bins that sum regions of its channels.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "shell/parameters/motor_table.h"
#include "shell/text.h"

namespace mirvo {

// How the card is reached. With any other value its routines do nothing.
enum : std::int16_t { no_analyser = 0, analyser_in_memory = 1, analyser_on_ports = 2 };
inline std::int16_t mca = analyser_in_memory;

inline constexpr int max_bins = 20;
inline constexpr std::int16_t no_channel = -1;

inline std::int16_t nbins = 0;
inline int bins_in_use() { return std::clamp<int>(nbins, 0, max_bins); }

// Row k - 1 is bin k.
inline constexpr std::array<Label, max_bins> initial_bin_name = {
    "MC01", "MC02", "MC03", "MC04", "MC05", "MC06", "MC07", "MC08", "MC09", "MC10",
    "MC11", "MC12", "MC13", "MC14", "MC15", "MC16", "MC17", "MC18", "MC19", "MC20"};
inline std::array<Label, max_bins> bin_name = initial_bin_name;
inline std::array<long, max_bins> bin_counts{};
inline auto bin_start = filled<std::int16_t, max_bins>(no_channel);
inline auto bin_end = filled<std::int16_t, max_bins>(no_channel);
inline std::array<bool, max_bins> bin_prt{};
inline auto bin_dec = filled<std::int16_t, max_bins>(8);  // the column's width

void mca_irq_mask();
void mca_clear();
void mca_start();
void mca_stop();

// The counts of the channels `first` to `last`. Those that the card does not have count 0.
long mca_sum(int first, int last);
// Sums every bin in use from the card.
void roi_integrate();

}  // namespace mirvo
