// Prints the state of the orientation.
#include "shell/files/orientation_report.h"

#include "geometry/angle_calculation.h"
#include "geometry/energy.h"
#include "geometry/orientation.h"
#include "geometry/reflections.h"

namespace mirvo {
namespace {

// Six significant digits, not fixed decimals, give short and long lengths the same precision.
void print_lattice(To dest, const char* kind, const Lattice& lattice) {
    dprint(dest, "%s: ", kind);
    for (const double length : lattice.lengths) dprint(dest, "%9.6g  ", length);
    for (const double angle : lattice.angles) dprint(dest, "%.2f  ", angle);
    dprint(dest, "\n");
}

// The first print leaves its line open, and each branch on `efix` has to end it.
void print_energy(To dest) {
    const double k = calc_wv();
    dprint(dest, "Two Pi/Lambda = %f, Energy = %f keV", k, k_to_kev(k));
    if (efix != 0) {
        dprint(dest, " (E FIXED)\n");
    } else {
        dprint(dest, " (E VAR.), MDSTAR = %f\n", mds);
    }
}

// `ub_inv` turns the surface normal into the crystal direction. The title goes to the console even
// when `dest` is another stream, which then gets just the two lines of values.
void fixed_azimuth(To dest) {
    const Vector direction = transform(ub_inv, surf_n);
    dprint(To::console, "Fixed azimuth mode:\n");
    dprint(dest, "Surface normal at phi =%9.4f, chi =%9.4f\n", fphi, fchi);
    dprint(dest, "Crystal direction of surface :%7.4f,%7.4f,%7.4f\n", direction[0], direction[1],
           direction[2]);
}

void print_mode() {
    // The first character of `fa` alone chooses the case.
    switch (fa.front()) {
        case 'a': return fixed_azimuth(To::console);
        case '2': return dprint(To::console, "2-Circle Mode, Phi/Chi fixed\n");
        case 'c':
            return dprint(To::console, "FA (FRZ_ANGLE) = %s, FV (FRZ_VALUE)  = %.0f\n", fa.c_str(),
                          fv);
        case 'o':
        case 'p':
            return dprint(To::console, "FA (FRZ_ANGLE) = %s, FV (FRZ_VALUE) = %.4f\n", fa.c_str(),
                          fv);
        // Printing changes the state here: after an unknown mode, the next call takes the 'o' case
        // and shows FV = 0.0000.
        default:
            dprint(To::console, "FA (FRZ_ANGLE) not recognized, set to OMEGA = 0\n");
            fa.put(0, 'o');
            fv = 0.0;
    }
}

}  // namespace

void lat_print(To dest) {
    // Converting before the heading is printed means that on failure `dest` gets nothing and the
    // error goes to the console.
    const std::optional<Lattice> dir_lat = lat_conv(rec_lat);
    if (!dir_lat) return dprint(To::console, "\aERROR! lat. parm = 0, check \"init\" & \"om\"\n");
    dprint(dest, "\n         A          B          C      ALFA   BETA   GAMMA\n");
    print_lattice(dest, "REC", rec_lat);
    print_lattice(dest, "DIR", *dir_lat);
}

void print_params(To dest) {
    if (ub_invalid != 0) dprint(To::console, "\aInvalid orientation matrix\n");
    // This line is left open; the line break that starts the heading in `lat_print` ends it.
    if (!FRZ_LAT) dprint(dest, "CALCULATED PARAMETERS:");
    lat_print(dest);
    dprint(dest, "         H     K     L     TTH      OM       PHI      CHI      CTS     MON\n");
    for (int i = 0; i < nref_used; ++i) {
        // `t` is a length, not an angle, and becomes 2-theta only as it is printed.
        dprint(dest, "OR%2d = %4.1f, %4.1f, %4.1f %8.4f %8.4f %8.4f %8.4f %7.0f %8.1e\n", i + 1,
               refl_tab.h[i], refl_tab.k[i], refl_tab.l[i], q_to_tth(refl_tab.t[i]), refl_tab.w[i],
               refl_tab.p[i], refl_tab.c[i], refl_tab.cts[i], refl_tab.mon[i]);
    }
    print_energy(dest);
    // `print_mode` would not do here: it writes to the console alone and can change `fa` and `fv`.
    if (fa.front() == 'a') fixed_azimuth(dest);
}

void print_frz() {
    print_mode();
    dprint(To::console, "FL (FRZ_LAT) = %d, Lattice parameters %s\n", FRZ_LAT ? 1 : 0,
           FRZ_LAT ? "known" : "unknown");
}

// `row` counts from 0, so row 2 prints as [3], the same number that `print_params` gives it.
void print_reflection(const char* command, int row) {
    dprint(To::console, "%s[%d]: %.2f %.2f %.2f; %.3f(TTH) %.3f(OM) %.3f(PHI) %.3f(CHI)\n", command,
           row + 1, refl_tab.h[row], refl_tab.k[row], refl_tab.l[row], q_to_tth(refl_tab.t[row]),
           refl_tab.w[row], refl_tab.p[row], refl_tab.c[row]);
}

}  // namespace mirvo
