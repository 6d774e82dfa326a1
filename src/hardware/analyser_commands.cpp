// The bins' limits, typed or from the file that the card's own software writes.
#include "hardware/analyser_commands.h"

#include <array>
#include <cstdio>
#include <utility>

#include "hardware/analyser.h"
#include "platform/waiting.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/text_lines.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

constexpr const char* region_file = "d:\\mirvo\\roi.dat";
constexpr int last_dumped_channel = 1023;

bool is_bin_number(long number) { return number >= 1 && number <= max_bins; }

void roi_list() {
    dprint(To::console, "\nBIN        START         END          COUNTS          DECIMAL\n\n");
    for (int k = 0; k < bins_in_use(); ++k) {
        dprint(To::console, "%s         %4d        %4d        %8ld        %6d\n",
               bin_name[k].c_str(), bin_start[k], bin_end[k], bin_counts[k], bin_dec[k]);
    }
}

// The limits that the region lines give, which are stored only when every one of them reads: a
// file that is in part unusable must leave the table as it was.
struct Regions {
    std::array<std::int16_t, max_bins> start = bin_start;
    std::array<std::int16_t, max_bins> end = bin_end;
    std::int16_t last_bin = 0;  // the bins in use are those up to the last line's
};

// Every field is read whole: what follows a number would otherwise be dropped unseen, as "00" of
// "4x00".
bool take_region(const char* line, Regions& regions) {
    long bin = 0;
    long first = 0;
    long last = 0;
    int end = 0;
    if (std::sscanf(line, " ROI:%9ld Beg: %9ld Chn End: %9ld%n", &bin, &first, &last, &end) != 3 ||
        !skip_blanks(line + end).empty() || !is_bin_number(bin) ||
        !std::in_range<std::int16_t>(first) || !std::in_range<std::int16_t>(last)) {
        return false;
    }
    regions.start[bin - 1] = static_cast<std::int16_t>(first);
    regions.end[bin - 1] = static_cast<std::int16_t>(last);
    regions.last_bin = static_cast<std::int16_t>(bin);
    return true;
}

void store_regions(const Regions& regions) {
    bin_start = regions.start;
    bin_end = regions.end;
    nbins = regions.last_bin;
    modified = true;
}

}  // namespace

void dump_cmd() {
    const int last = has_word(2) ? plain_int(args[2]) : last_dumped_channel;
    for (int channel = plain_int(args[1]); channel <= last; ++channel) {
        platform::check_signals();
        dprint(To::all, "%5d %ld\n", channel, mca_sum(channel, channel));
    }
}

void roi() {
    platform::InputFile file;
    if (!file.open(region_file))
        return dprint(To::console, "\nCan not open file %s\n", region_file);
    dprint(To::console, "ROI read from file %s created by PCA integral save.\n", region_file);
    Regions regions;
    int taken = 0;
    int unusable = 0;
    int number = 0;
    for (Text<80> line;;) {
        const Read<Field> read = read_field(line.buffer(), file);
        if (read.kind == Field::none) break;
        ++number;
        if (!line.view().starts_with(" ROI")) continue;
        // Cut short, the line could give its bin other limits; a byte that is no text, such as a
        // NUL, could end it early.
        if (read.kind == Field::too_long) {
            report_long_line(number, region_file, read.rest_unread);
            ++unusable;
        } else if (read.kind == Field::damaged || !take_region(line.c_str(), regions)) {
            eprint("\n\aLine %d of %s does not read as a region, and no bin changes\n", number,
                   region_file);
            ++unusable;
        } else {
            ++taken;
        }
    }
    if (file.failed() || unusable > 0 || taken == 0) {
        decline("\nROI:  Error in reading file\n");
    } else {
        store_regions(regions);
    }
    roi_list();
}

void mcset() {
    if ((!has_word(3) && !has_word(4)) || !is_bin_number(leading_int(args[1]))) {
        decline("MCSET:  args = bin number, start channel, end channel, [decimal]\n");
        return nbins != 0 ? roi_list() : dprint(To::console, "\nNo bins defined\n");
    }
    // A mistyped word would fill another bin, or sum other channels into this one: every word is
    // read before any is stored, and one that is no number gives the command up.
    const std::int16_t bin = get_int(args[1]);
    const std::int16_t from = get_int(args[2]);
    const std::int16_t to = get_int(args[3]);
    if (has_word(4)) bin_dec[bin - 1] = get_int(args[4]);
    bin_start[bin - 1] = std::min(from, to);
    bin_end[bin - 1] = std::max(from, to);
    nbins = std::max(nbins, bin);
    modified = true;
    roi_list();
}

}  // namespace mirvo
