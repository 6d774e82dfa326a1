// Writes the saved state so that replaying it, and saving again, gives the very same file.
#include "shell/files/saved_state.h"

#include <cmath>

#include "geometry/energy.h"
#include "geometry/reflections.h"
#include "hardware/analyser.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/output_files.h"
#include "shell/files/stored_lists.h"
#include "shell/language/numbers.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/parameters/columns.h"
#include "shell/parameters/integration.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

// A longer line would be read back in two pieces.
constexpr std::size_t longest_line = Line::capacity - 2;
constexpr std::size_t longest_number = 14;

using Draft = Text<4095>;

class Script : public platform::Replacement {
public:
    // If the line is too long, its huge numbers are written with exponents.
    void add_numbers(const Draft& draft) {
        if (draft.size() <= longest_line) return add_line(draft);
        Draft shorter;
        for (std::string_view rest = draft; !rest.empty();) {
            const std::string_view word = rest.substr(0, rest.find(' '));
            rest = skip_blanks(rest.substr(word.size()));
            const bool huge = word.size() > longest_number;
            shorter.append(huge ? Name::format("%.7g", leading_real(word)) : Name(word));
            if (!rest.empty()) shorter.append(" ");
        }
        add_line(shorter);
    }

    void add_integer(const char* name, int value) {
        add_line(Line::format("%s = %d", name, value));
    }
    void add_real(const char* name, double value) {
        add_numbers(Draft::format("%s = %f", name, value));
    }
};

// What a number will be when it has been written with six decimals and read again.
double as_saved(double value) { return leading_real(NumberText::format("%f", value)); }

// Every motor and every channel is saved, in use or not: it may come back into use, and its label
// is one that no other column may take.
void save_motors(Script& script) {
    trace(1, "Save motor structs, ");
    for (int m = 0; m < MAX_MOTORS; ++m) {
        script.add_numbers(Draft::format("mset %d %s %d %d %f %d %f %d %d %d %d %d %d", m + 1,
                                         mot_label[m].c_str(), mot_slot[m], mot_chan[m], mot_acc[m],
                                         mot_spd[m], mot_bacc[m], mot_bspd[m], mot_bsteps[m],
                                         mot_corr[m], mot_ppd[m], mot_inh[m], mot_dec[m]));
    }
    for (int row = 0; row < NLIMITS; ++row) {
        script.add_numbers(Draft::format("lm %d %f %f", row + 1, mot_low[row], mot_high[row]));
    }
}

// The speed is saved as a time, which must give that very speed again when it is read.
void save_integration(Script& script) {
    trace(1, "Save intg params\n");
    Integration saved = intg_rec;
    saved.start = as_saved(saved.start);
    saved.stop = as_saved(saved.stop);
    if (saved.sweep_time() < shortest_sweep)
        saved.spd = saved.speed_for(shortest_sweep).value_or(1);
    double time = as_saved(std::max(saved.sweep_time(), shortest_sweep));
    if (saved.speed_for(time) < saved.spd) time = std::max(time - 0.000001, shortest_sweep);
    const int motor = saved.driven().number();
    script.add_numbers(
        Draft::format("intg %d %f %f %f %d", motor, saved.start, saved.stop, time, saved.iflag));
}

// Every bin is saved, in use or not. `mcset` brings a bin into use, so the line of one out of use
// puts the number in use back itself: a file cut short behind it has no more bins in use than it
// had.
void save_bins(Script& script) {
    for (int i = 0; i < max_bins; ++i) {
        // A region file can leave a bin backwards, and so empty; `mcset` would turn it round.
        const bool empty = bin_start[i] > bin_end[i];
        Line line = Line::format("mcset %d %d %d %d", i + 1, empty ? no_channel : bin_start[i],
                                 empty ? no_channel : bin_end[i], bin_dec[i]);
        if (i >= bins_in_use()) line.append(Line::format("; nbins = %d", bins_in_use()));
        script.add_line(line);
    }
}

void save_scalers(Script& script, const scaler_set& block, const char* word) {
    for (int i = 0; i < max_channels; ++i) {
        // Wired beyond a module's four sub-addresses, a channel has the settings that a new start
        // gives it, and a line that `sset` would refuse.
        if (block.ch[i] > channels_per_module) continue;
        // This scale is also the variable `c_ti`, whose line comes later and has the last word.
        const bool is_variable = &block == &scl_mon && i == timer_channel;
        const double scale = is_variable ? as_saved(block.scale[i]) : block.scale[i];
        script.add_line(Line::format(
            "%s %d %s %d %d %c %d %c %g %d", word, i + 1, block.label[i].c_str(), block.sl[i],
            block.ch[i], block.nch_op[i], block.nch[i], block.sf_op[i], scale, block.dec[i]));
    }
}

Draft save_flags(const char* command, std::initializer_list<Columns> groups) {
    Draft line = command;
    for (const Columns& group : groups) {
        for (std::size_t i = 0; i < group.labels.size(); ++i) {
            if (group.printed[i]) line.append(Name::format("%s ", group.labels[i].c_str()));
        }
    }
    return line;
}

bool fits_a_line(const Draft& line) {
    return line.size() <= longest_line && std::ranges::count(line.view(), ' ') <= max_words;
}

// A list that is too long for a line goes on in lines that begin with an empty word, which only add
// their columns to those of the lines before.
void add_flag_lines(Script& script, const Draft& all) {
    std::string_view names = all.view();
    const std::string_view command = names.substr(0, names.find(' ') + 1);
    names.remove_prefix(command.size());
    Draft line = command;
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(' ') + 1);
        names.remove_prefix(name.size());
        Draft longer = line;
        longer.append(name);
        if (!fits_a_line(longer)) {
            script.add_line(line);
            longer = command;
            longer.append(", ");
            longer.append(name);
        }
        line = longer;
    }
    script.add_line(line);
}

// The lists name every column, in use or not, and reach them all when they are replayed: the
// numbers in use stay as the file's first lines have them, so that a start looks on the crate only
// for the motors in use.
void save_columns(Script& script) {
    trace(1, "Save format, ");
    add_flag_lines(script, save_flags("format ", {hkl_columns(), all_scaler_columns(scl_mon),
                                                  bin_columns(), all_motor_columns()}));
    trace(1, "Save iformat\n");
    const Columns first = all_scaler_columns(scl_b1);
    const Columns sweep = all_scaler_columns(scl_i);
    const Columns last = all_scaler_columns(scl_b2);
    const Draft all =
        save_flags("iformat ", {hkl_columns(), first, sweep, last, all_motor_columns()});
    // `ifor` heeds only the counters, so the other names give way when there are too many.
    add_flag_lines(script, fits_a_line(all) ? all : save_flags("iformat ", {first, sweep, last}));
}

void save_strings(Script& script) {
    trace(1, "Save %d svars\n", nsvars);
    for (const StringVariable& row : svars) {
        Draft line = Draft::format("%s = ", row.name);
        for (const char& character : skip_blanks(row.buffer.data())) {
            // A single ";" would end the text, and have the rest of it run as a command.
            const std::string_view piece =
                character == ';' ? ";;" : std::string_view(&character, 1);
            // What does not fit is cut from the end: leaving out a piece would change the text.
            if (line.size() + piece.size() > longest_line) {
                eprint("\n\a%s is too long to save whole, and its end is left out\n", row.name);
                break;
            }
            line.append(piece);
        }
        script.add_line(line);
    }
}

void save_variables(Script& script) {
    trace(1, "Save %d ivars, ", nivars);
    for (const auto& row : ivars) script.add_integer(row.name, *row.value);
    trace(1, "Save %d dvars, ", ndvars);
    for (const auto& row : dvars) script.add_real(row.name, *row.value);
    trace(1, "Save %d lvars, ", nlvars);
    for (const auto& row : lvars) script.add_real(row.name, *row.value);
    save_strings(script);
}

void save_reflection_lines(Script& script, double k) {
    for (int i = 0; i < max_reflections; ++i) {
        script.add_numbers(Draft::format("or %d %f %f %f %f %f %f %f %.0f %g", i + 1, refl_tab.h[i],
                                         refl_tab.k[i], refl_tab.l[i], q_to_tth(refl_tab.t[i], k),
                                         refl_tab.w[i], refl_tab.p[i], refl_tab.c[i],
                                         refl_tab.cts[i], refl_tab.mon[i]));
    }
}

// A reflection is saved by its 2-theta, which must be read under the wave vector that it was
// written under. The monochromator may have moved by then, so that is always a fixed one, and a
// longer one if a reflection is out of reach.
void save_reflections(Script& script) {
    trace(1, "Save or matrix, ");
    double longest = 0.0;
    for (const double length : refl_tab.t) longest = std::max(longest, std::abs(length));
    const double reaching = longest <= 2 * wv ? wv : std::round(longest) + 1;
    if (efix == 1 && reaching == wv) return save_reflection_lines(script, wv);
    script.add_integer("efix", 1);
    script.add_real("wv", reaching);
    save_reflection_lines(script, reaching);
    script.add_real("wv", wv);
    script.add_integer("efix", efix);
}

// Each line comes after those that it depends on.
bool lat_save(const Name& name) {
    Script script;
    script.add_integer("nmot", nmot);
    script.add_integer("nscl", nscl);
    save_motors(script);
    save_integration(script);
    save_bins(script);
    trace(1, "Save scaler structs\n");
    save_scalers(script, scl_mon, "sset");
    save_scalers(script, scl_b1, "i1sset");
    save_scalers(script, scl_i, "iset");
    save_scalers(script, scl_b2, "i2set");
    save_columns(script);
    save_variables(script);
    save_reflections(script);
    script.add_line("end");
    if (!script.commit(name)) {
        dprint(To::console, "LAT_SAVE: Cannot write to: %s, check ownership\n", name.c_str());
        return false;
    }
    dprint(To::console, "\nLattice Parameters saved in file: %s\n", name.c_str());
    return true;
}

}  // namespace

void save_cmd() {
    forbid_while_passing("save the state");
    flush_data();
    if (lists_changed) save_stored_lists();
    if (modified) modified = !lat_save(vars_file);
}

}  // namespace mirvo
