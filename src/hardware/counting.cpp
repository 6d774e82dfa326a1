// The command sequences of the preset counter, and the wait for the end of a count.
#include "hardware/counting.h"

#include <algorithm>
#include <span>

#include "hardware/analyser.h"
#include "hardware/camac.h"
#include "platform/waiting.h"
#include "shell/console/key_service.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"

namespace mirvo {
namespace {

namespace f = function_code;

// The counter's register has 16 bits and is loaded with one more than it is to count.
constexpr double largest_chunk = 65534;

// One cycle for the preset counter: function code, sub-address and data.
struct Step {
    int f;
    int a;
    std::int32_t data;
};

constexpr Step load = {f::clear, 8, 0};
constexpr Step clear_lam = {f::clear_second, 12, 0};
// The steps are sent in this order, and the load comes last, after the registers it follows have
// been written.
constexpr std::array preset_steps = std::to_array<Step>({{f::enable, 9, 0},
                                                         {f::write_second, 9, 1},
                                                         {f::write_second, 0, 14},
                                                         {f::write, 0, 1},
                                                         {f::write, 1, 2},
                                                         load});
constexpr std::array chunk_steps =
    std::to_array<Step>({{f::write_second, 0, 15}, clear_lam, {f::write_second, 13, 2}});
constexpr std::array free_steps = std::to_array<Step>({{f::write_second, 0, 17},
                                                       {f::write, 0, 1},
                                                       {f::write, 1, 0x7FFF},
                                                       {f::write_second, 13, 0},
                                                       load});

// Steps that carry no data also go out as writes, with 0. Q is ignored, so a step is sent once and
// not repeated.
void send(Step step) { Camwrite({.n = pc, .f = step.f, .a = step.a}, step.data); }

void send(std::span<const Step> steps) {
    for (const Step step : steps) send(step);
}

// Channels are numbered from 1 and sub-addresses from 0, so channel 1 is sub-address 0.
Naf channel(const scaler_set& block, int i, int function) {
    return {.n = block.sl[i], .f = function, .a = block.ch[i] - 1};
}

// Clears a channel of the normal block, and that of `block` too where it is wired elsewhere.
void clear_channel(const scaler_set& block, int i) {
    Camset(channel(scl_mon, i, f::clear));
    if (block.sl[i] != scl_mon.sl[i] || block.ch[i] != scl_mon.ch[i])
        Camset(channel(block, i, f::clear));
}

void start_analyser() {
    mca_clear();
    mca_start();
}

void collect(scaler_set& block) {
    if (mca != no_analyser) {
        // The analyser is stopped before its bins are summed, so that the channels do not change
        // during the sum.
        mca_stop();
        roi_integrate();
    }
    read_scalers(block);
}

void count_chunk(std::int32_t chunk, scaler_set& block) {
    send(chunk_steps);
    // The chunk is at most 65534, so with the extra one it is at most 65535, which still fits in
    // 16 bits.
    send(Step{f::write, 1, chunk + 1});
    send(load);
    while (!preset_reached()) {
        read_scalers(block);
        for (int i = 0; i < nscl; ++i) dprint(To::console, "  %ld", block.cts[i]);
        dprint(To::console, "\r");
        // The loop idles only when no key was served, so waiting keys are handled without a pause
        // between them.
        if (!serve_keys_in_count()) platform::idle();
    }
    // The finished chunk's signal is cleared, or the next test for it could succeed at once.
    send(clear_lam);
}

}  // namespace

// The test function answers through Q, which is true once the signal is set.
bool preset_reached() { return Camset({.n = pc, .f = f::test_lam, .a = 15}); }

void count_preset(double preset, scaler_set& block) {
    forbid_while_passing("count");
    cam_crate(CrateControl::counting);
    send(preset_steps);
    // The scalers are cleared once, before the first chunk, so their counts add up over all the
    // chunks.
    for (int i = 0; i < nscl; ++i) clear_channel(block, i);
    start_analyser();
    // A preset of 100000 is counted as 65534 and then 34466. One of 2.7 counts 2 and stops with
    // 0.7 left. Below 1 there is no chunk, but the scalers and the analyser are still cleared and
    // read.
    while (preset >= 1) {
        // A counter that is always done at once must not shut Ctrl-C out.
        platform::check_signals();
        const auto chunk = static_cast<std::int32_t>(std::min(preset, largest_chunk));
        count_chunk(chunk, block);
        preset -= chunk;
    }
    end_live_line();
    collect(block);
}

// The crate is inhibited before the channels are cleared and released only at the end, so that the
// scalers begin together, from 0, after the analyser and the preset counter have been set up.
void start_count(const scaler_set& block) {
    forbid_while_passing("count");
    for (int i = 0; i < nscl; ++i) {
        cam_crate(CrateControl::inhibit);
        clear_channel(block, i);
    }
    start_analyser();
    send(free_steps);
    Camset({.n = pc, .f = f::disable, .a = 9});
    cam_crate(CrateControl::counting);
}

void stop_count(scaler_set& block) {
    // The inhibit comes first, so that the scalers stand still while the analyser is summed and
    // they are read in turn.
    cam_crate(CrateControl::inhibit);
    collect(block);
}

void cs_cmd() { start_count(scl_mon); }

void read_scalers(scaler_set& block) {
    for (int i = 0; i < nscl; ++i) {
        std::uint32_t count = 0;
        // Each channel is read once, with no wait for Q, so this can be called over and over
        // during a count.
        Camread(channel(block, i, f::read), count);
        block.cts[i] = count;
    }
}

}  // namespace mirvo
