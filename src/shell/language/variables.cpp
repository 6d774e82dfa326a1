// The six variable tables and their service routines.
#include "shell/language/variables.h"

#include "display/spectrum_plot.h"
#include "display/video.h"
#include "geometry/angle_calculation.h"
#include "geometry/calculate_commands.h"
#include "geometry/energy.h"
#include "geometry/orientation.h"
#include "geometry/reflections.h"
#include "hardware/analyser.h"
#include "hardware/counting.h"
#include "hardware/e500.h"
#include "hardware/outputs.h"
#include "hardware/temperature.h"
#include "motion/count_point.h"
#include "motion/find_peak.h"
#include "motion/scan_steps.h"
#include "shell/console/escapes.h"
#include "shell/console/print.h"
#include "shell/files/data_file.h"
#include "shell/files/data_header.h"
#include "shell/files/output_files.h"
#include "shell/files/stored_lists.h"
#include "shell/files/title.h"
#include "shell/language/numbers.h"
#include "shell/parameters/columns.h"
#include "shell/parameters/integration.h"

namespace mirvo {
namespace {

// Stored, shown and saved, and nothing more.
std::int16_t afs = 1;
// These have internal linkage, so other code reaches them only through the addresses in `ivars`
// and `lvars`.
std::int16_t alm = 1;
std::int16_t a_sc = 1;
std::int16_t bem = 1;
std::int16_t ttl = 1;
double B = 0.0;
double B2 = 0.0;

int nobs_svc(std::int16_t& /*value*/, int code) {
    // The work is due only once the new value is in place; for other codes the routine just
    // accepts.
    if (code == after_store) orientation_changed();
    return 0;
}

// Leaves the value alone and answers `no_value` to refuse it. Only the upper limit is tested, so
// zero and negative values pass.
int at_most(int value, int most, const char* name) {
    if (value <= most) return 0;
    dprint(To::console, "\a%s may not exceed %d\n", name, most);
    return no_value;
}

// A motor that comes into use may have been set only by a replay, which leaves its controller
// alone: its speeds are due before it moves.
int nmot_svc(std::int16_t& value, int code) {
    // The limit is tested for every code, but the speeds are marked as due only after a store.
    if (code == after_store) restore_spd = true;
    return at_most(value, MAX_MOTORS, "NMOTORS");
}

int nscl_svc(std::int16_t& value, int /*code*/) { return at_most(value, max_channels, "NUM_CHAN"); }

// Never refuses. The value is changed through the reference instead, so that 10000 becomes 1; zero
// and negative numbers stay as they are.
int num_svc(std::int16_t& value, int /*code*/) {
    if (value > 9999) value = 1;
    return 0;
}

int zero_svc(double& value, int /*code*/) {
    // Written as a test for what is allowed, so negative values and NaN are refused along with
    // zero.
    if (value >= least_positive) return 0;
    dprint(To::console, "ZERO_SVC: This variable cannot be zero\n\a");
    return no_value;
}

int fbkg_svc(double& value, int /*code*/) {
    // Both ends are accepted, and NaN is refused because it fails the comparisons.
    if (value >= 0.0 && value <= 1.0) return 0;
    dprint(To::console, "FBKG_SVC: 0 < FBKG < 1 ONLY!\n\a");
    return no_value;
}

// Converts in place, and the sign of the code picks the direction: negative from q to tth,
// otherwise from tth to q. Two calls in the same direction on one value would convert it twice, so
// a caller must not repeat one.
int t_svc(double& value, int code) {
    value = code < 0 ? q_to_tth(value) : tth_to_q(value);
    return 0;
}

constexpr bool names_file = true;

// The rows of the output-file table have room for a data file's name, which is longer.
constexpr TextBuffer as_name(LongText& text) { return text.buffer().first(Name::capacity + 1); }

}  // namespace

// Each row is a name, the address of the variable and, where a store needs a check or has a
// consequence, a service routine. to_array takes its size from the rows, and that must equal
// `nivars` or the table does not compile; a new row therefore needs the constant changed too. The
// other tables made with to_array follow the same rule.
const std::array<var_desc<std::int16_t>, nivars> ivars = std::to_array<var_desc<std::int16_t>>({
    {"acd", &acd},
    {"bkc", &bkc},
    {"ct_ch", &ct_ch},
    {"dac", &dac},
    {"E140", &E140},
    {"ega", &ega},
    {"mca", &mca},
    {"mco", &mco},
    {"nbins", &nbins},
    {"txc", &txc},
    {"wrap", &wrap},
    {"afs", &afs},
    {"alm", &alm},
    {"a_sc", &a_sc},
    {"bem", &bem},
    {"debug", &debug},
    {"efix", &efix},
    {"enq", &enq},
    {"iflag", &intg_rec.iflag},
    {"nfpk", &nfpk},
    {"nobs", &nobs, nobs_svc},
    {"nmot", &nmot, nmot_svc},
    {"nscl", &nscl, nscl_svc},
    {"pc", &pc},
    {"tchk", &tchk},
    {"ttl", &ttl},
    {"t_fil", &t_fil},
    {"#", &run_number, num_svc},
});

// `c_ti` is no variable of its own but one element of the scale array, so storing it changes the
// scale of the timer channel directly.
const std::array<var_desc<double>, ndvars> dvars = std::to_array<var_desc<double>>({
    {"ti", &ti},
    {"c_ti", &scl_mon.scale[timer_channel]},
    {"fv", &fv},
});

// The rows with zero_svc hold values that must stay positive. Those without a routine, such as
// `wv0`, take zero and negative values too.
const std::array<var_desc<double>, nlvars> lvars = std::to_array<var_desc<double>>({
    {"as", &as, zero_svc},
    {"bs", &bs, zero_svc},
    {"cs", &cs, zero_svc},
    {"al", &al, zero_svc},
    {"be", &be, zero_svc},
    {"ga", &ga, zero_svc},
    {"wv", &wv, zero_svc},
    {"mds", &mds, zero_svc},
    {"fphi", &fphi},
    {"fchi", &fchi},
    {"fbkg", &fbkg, fbkg_svc},
    {"wv0", &wv0},
    {"wv1", &wv1},
    {"ALP", &ALP},
    {"B", &B},
    {"B2", &B2},
    {"GAM", &GAM},
    {"ZET", &ZET},
});

// Each address is the start of a whole column of `refl_tab`, so a row needs an index to reach one
// value. Only `t` is converted on its way; the other columns pass as they are.
const std::array<var_desc<double>, nrvars> rvars = std::to_array<var_desc<double>>({
    {"t", refl_tab.t.data(), t_svc},
    {"h", refl_tab.h.data()},
    {"k", refl_tab.k.data()},
    {"l", refl_tab.l.data()},
    {"w", refl_tab.w.data()},
    {"p", refl_tab.p.data()},
    {"c", refl_tab.c.data()},
});

// A row holds a view of the text's own storage, not a copy. `lf` and `tf` get a shortened view
// from as_name, which limits what can be written through it. Rows without `names_file` keep the
// default of that member.
const std::array<StringVariable, nsvars> svars = std::to_array<StringVariable>({
    {"exp", exp.buffer()},
    {"head", head.buffer()},
    {"fmt", fmt.buffer()},
    {"ifmt", ifmt.buffer()},
    {"ty_n", ty_n.buffer(), names_file},
    {"game", game.buffer(), names_file},
    {"df", df.buffer(), names_file},
    {"dp", dp.buffer(), names_file},
    {"lf", as_name(printer_row.fname), names_file},
    {"tf", as_name(tty_row.fname), names_file},
    {"sf", sf.buffer(), names_file},
    {"af", af.buffer(), names_file},
    {"fa", fa.buffer()},
    {"ed_n", ed_n.buffer(), names_file},
});

// Each name here must match its row in `svars`. Not every file name is listed: `ty_n`, `game` and
// `ed_n` are not. Unlike the tables above, a list shorter than `nprohib` would still compile and
// leave default entries at the end.
const std::array<ProtectedName, nprohib> prohib = {
    {{"df"}, {"dp"}, {"lf"}, {"tf"}, {"sf"}, {"af"}}};

}  // namespace mirvo
