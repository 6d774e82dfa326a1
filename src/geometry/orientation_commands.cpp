// `sor`, `trans`, `utran`, `init`, `rl`, `p`, `dv`, `frz` and `om`.
#include "geometry/orientation_commands.h"

#include <optional>
#include <tuple>

#include "geometry/angle_calculation.h"
#include "geometry/angles.h"
#include "geometry/orientation.h"
#include "geometry/reflections.h"
#include "geometry/zone.h"
#include "shell/console/standard_streams.h"
#include "shell/files/data_header.h"
#include "shell/files/orientation_report.h"
#include "shell/language/interpreter.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// The last transformation that was made, row by row: the one that `utran` undoes.
Matrix tmatrix{};

// False when it was refused, and nothing was transformed.
bool trans(const Matrix& m) {
    const bool keeps_a_cell = det3(m) >= 0.1;
    if (!keeps_a_cell) {
        refuse("TRANS: matrix determinant = 0\n\a");
        return false;
    }
    ReflectionTable transformed = refl_tab;
    for (int row = 0; row < nref_used; ++row) {
        const Vector indices = matvec(m, refl_tab.indices(row));
        if (!is_finite(indices)) {
            refuse("TRANS: ARGS?\a\n");
            return false;
        }
        transformed.set_indices(row, indices);
    }
    refl_tab = transformed;
    orientation_changed();
    return true;
}

// A number that is left out keeps its value in `matrix`. False when the input ends, or when a row
// was too long to read or holds more than three numbers between blanks: none of it may pass for
// "keep the row", and "1,0,0" is no row of 1 and two numbers kept.
bool ask_for_matrix(Matrix& matrix) {
    dprint(To::console, "Enter transform matrix (3 lines, 3 cols):\n");
    bool whole = true;
    for (int row = 0; row < 3; ++row) {
        dprint(To::console, "Line %d: ", row + 1);
        Text<78> line;
        const ScriptLine read = read_input(line.buffer());
        if (read == ScriptLine::end) return false;
        whole &= read == ScriptLine::whole;
        std::string_view text = line;
        take_numbers(text, matrix[row]);
        whole &= text.empty();
    }
    return whole;
}

// The value is read first, so that a mistyped one does not leave the new mode with the old value.
void set_mode() {
    switch (args[1].front()) {
        case '2':
        case 'o':
        case 'p': fv = real_word(2); break;
        case 'c': fv = sign(90.0, real_word(2)); break;
        case 'a':
            if (has_word(3)) std::tie(fphi, fchi) = std::pair{real_word(2), real_word(3)};
            in();
            break;
        case '5': break;
        default: return refuse("FRZ: FRZ_ANGLE not recognized\n");
    }
    fa = args[1];
}

To destination() { return has_word(1) ? To::all : To::console; }

void ask_for_zone() { dprint(To::console, "Enter default H,K,L:  "); }

// What a `dv` that does not run would have made of the mode.
LeftOnLine<bool> passed_mode;

bool zone_is_automatic() { return passing_answers ? passed_mode.from(autozone) : autozone; }

void set_zone_mode(bool automatic) {
    if (passing_answers) {
        passed_mode.from(autozone) = automatic;
        return;
    }
    autozone = automatic;
    if (!automatic) return;
    fa.put(0, '2');
    modified = true;
}

}  // namespace

void sor() {
    const int a = int_word(1);
    const int b = int_word(2);
    if (!is_reflection_number(a) || !is_reflection_number(b))
        return decline("SOR: Illegal reflection numbers\n");
    auto& [h, k, l, t, w, p, c, cts, mon] = refl_tab;
    for (auto* column : {&h, &k, &l, &t, &w, &p, &c, &cts, &mon})
        std::swap((*column)[a - 1], (*column)[b - 1]);
    orientation_changed();
}

void trans_cmd() {
    Matrix matrix = tmatrix;
    if (has_word(9)) {
        matrix = {real_words<3>(1), real_words<3>(4), real_words<3>(7)};
    } else if (exec_on || !ask_for_matrix(matrix)) {
        return refuse("TRANS: ARGS?\a\n");
    }
    stop_if_passing();
    // A refused matrix has transformed nothing, so it leaves nothing for `utran` to undo.
    if (trans(matrix)) tmatrix = matrix;
}

void utran_cmd() {
    if (const auto inverse = matinv(tmatrix)) trans(*inverse);
}

void init_cmd() { in(); }

void rl_cmd() { lat_print(destination()); }

void p_cmd() {
    if (has_word(1)) new_hdr = false;
    print_params(destination());
}

void dv_cmd() {
    if (zone_is_automatic()) {
        set_zone_mode(false);
        return dprint(To::console, "Zone changes in manual mode, Omega = 0 'off'.\n");
    }
    // The vector is read before the mode changes, so that a mistyped one changes nothing.
    const std::optional<Vector> given =
        has_word(3) ? std::optional(real_words<3>(1)) : std::nullopt;
    set_zone_mode(true);
    dprint(To::console, "Auto zone changes.\n");
    Vector typed{};
    if (given) {
        typed = *given;
    } else if (!read_input_numbers(typed, ask_for_zone)) {
        return;
    }
    stop_if_passing();
    zone_hkl = typed;
}

void frz() {
    if (has_word(1)) set_mode();
    print_frz();
    modified = new_hdr = true;
}

void om_cmd() {
    FRZ_LAT = !FRZ_LAT;
    print_frz();
    orientation_changed();
}

}  // namespace mirvo
