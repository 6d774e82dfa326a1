// Builds the orientation matrix: from two reflections after Busing and Levy, or by least squares.
#include "geometry/orientation.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/reflections.h"
#include "shell/console/print.h"
#include "shell/files/data_header.h"
#include "shell/language/variables.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

// Computes `UB`, its inverse and the lattice from the reflection table, all kept in shared
// variables. `in` picks the way by `FRZ_LAT`: a known lattice is turned to fit two reflections, or
// matrix and lattice are fitted to several. Both ways end in `adopt`, which replaces `UB` and
// `ub_inv` together. After a failure `UB` may be the old matrix or a new one, so `ub_invalid` must
// be consulted before either is used.
constexpr double least_length = 0.0001;
// A cell is flat when it holds less than this share of the box with the same edges. Its size does
// not matter: the reciprocal cell of a protein is tiny, and sound.
constexpr double least_fullness = 1e-6;

void print_matrix(int level, const char* title, const Matrix& m) {
    trace(level, "%s\n", title);
    for (const Vector& row : transp(m))
        trace(level, "%f         %f         %f         \n", row[0], row[1], row[2]);
}

bool invalid(int error) {
    dprint(To::console, "INIT: ERR%d, Invalid Orientation Matrix\n\a", error);
    // The constant false lets callers write `return invalid(1)` or `adopt(...) || invalid(1)`.
    return false;
}

// Rounding can push a cosine just past 1, where `acos` would give NaN.
double acosd(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) / rad; }

Vector direction_of(int row) {
    return scattering_direction(refl_tab.w[row], refl_tab.p[row], refl_tab.c[row]);
}

// Changes nothing if the matrix has no inverse.
bool adopt(const Matrix& ub) {
    // The bound scales with the box of the three columns. Edges of 0.05 at right angles give a
    // determinant of 0.000125 against a bound of 1.25e-10; the default bound of 0.001 would refuse
    // them.
    const auto inverse = matinv(ub, least_fullness * vnorm(ub[0]) * vnorm(ub[1]) * vnorm(ub[2]));
    if (!inverse) return false;
    UB = ub;
    ub_inv = *inverse;
    print_matrix(1, "MATRIX UB:", UB);
    return true;
}

// Three axes at right angles: along `first`, in the plane of both, and normal to that plane.
Matrix triad(const Vector& first, const Vector& second) {
    const Vector normal = vprod(first, second);
    return {first, vprod(normal, first), normal};
}

// False when one of the two vectors vanishes, or when they are parallel.
bool normalise_triad(Matrix& axes, double second_length) {
    const double first_length = vnorm(axes[0]);
    if (first_length < least_length || second_length < least_length) return false;
    // The normal's length is the product of both lengths and the sine between them, so vectors
    // closer than about 0.006 degrees to parallel are refused. `second_length` is passed in
    // because `triad` no longer holds the second vector.
    if (vnorm(axes[2]) < least_length * first_length * second_length) return false;
    for (Vector& axis : axes) axis = scaled(axis, 1 / vnorm(axis));
    return std::ranges::all_of(axes, is_finite);
}

Matrix b_matrix(const Lattice& direct) {
    // The columns are the reciprocal axes in a Cartesian frame: the first along x, the second in
    // the xy plane. With lengths 1 and angles 90 the direct length is 2π, the last element is 1,
    // and the result is the unit matrix.
    return {{{as, 0, 0},
             {bs * cosd(ga), bs * sind(ga), 0},
             {cs * cosd(be), -cs * sind(be) * cosd(direct.angles[0]), 2 * pi / direct.lengths[2]}}};
}

bool orient_known_lattice() {
    nref_used = 2;
    rec_lat = {{as, bs, cs}, {al, be, ga}};
    const std::optional<Lattice> dir_lat = lat_conv(rec_lat);
    if (!dir_lat) return invalid(1);
    const Matrix b = b_matrix(*dir_lat);
    const Vector second = transform(b, refl_tab.indices(1));
    // The first reflection fixes a direction exactly, the second only the plane around it. Errors
    // in the second one's angles within that plane do not matter.
    Matrix tcart = triad(transform(b, refl_tab.indices(0)), second);
    Matrix tphi = triad(direction_of(0), direction_of(1));
    trace(2, "Generated tcart\n");
    print_matrix(2, "Matrix tphi:", tphi);
    print_matrix(2, "Matrix tcart:", tcart);
    trace(2, "Performed vprods\n");
    // The observed directions have length 1 by construction, hence the 1.0.
    if (!normalise_triad(tcart, vnorm(second)) || !normalise_triad(tphi, 1.0)) return invalid(1);
    print_matrix(2, "MATRIX B:", b);
    print_matrix(2, "MATRIX TPHI:", tphi);
    print_matrix(2, "MATRIX TCART", tcart);
    const std::optional<Matrix> tcinv = matinv(tcart);
    if (!tcinv) return false;
    // U is the rotation that carries the computed triad onto the observed one.
    const Matrix u = matmul(tphi, *tcinv);
    trace(2, "in: finished matinv(tcart, tcinv)\n");
    print_matrix(2, "MATRIX tcinv:", *tcinv);
    print_matrix(2, "MATRIX U:", u);
    return adopt(matmul(u, b)) || invalid(1);
}

bool derive_lattice() {
    for (int i = 0; i < 3; ++i) rec_lat.lengths[i] = vnorm(UB[i]);
    if (std::ranges::min(rec_lat.lengths) < 0.001) return false;
    for (int i = 0; i < 3; ++i) {
        // p and q are the other two axes: for i = 0 they are 1 and 2, so the first angle lies
        // between the second and third axes.
        const int p = (i + 1) % 3;
        const int q = (i + 2) % 3;
        rec_lat.angles[i] = acosd(dot(UB[p], UB[q]) / (rec_lat.lengths[p] * rec_lat.lengths[q]));
    }
    return true;
}

Vector observed(int row) { return scaled(direction_of(row), refl_tab.t[row]); }

bool fit_lattice() {
    // Fewer than three reflections cannot determine the nine elements, so three rows are read even
    // when `nobs` is 1.
    nref_used = std::max<int>(nobs, 3);
    Matrix mixed{};   // the sum of Q hᵀ
    Matrix normal{};  // the sum of h hᵀ
    for (int row = 0; row < nref_used; ++row) {
        const Vector h = refl_tab.indices(row);
        if (vnorm(h) < least_length) {
            dprint(To::console, "INIT: ERR2, OBS = %d\n\a", row + 1);
            return false;
        }
        for (int column = 0; column < 3; ++column) {
            // Column j gathers Q times h[j]. The matrix that minimises the sum of |Q - UB h|² is
            // then `mixed` times the inverse of `normal`.
            mixed[column] = plus(mixed[column], observed(row), h[column]);
            normal[column] = plus(normal[column], h, h[column]);
        }
    }
    // Indices that all lie in one plane make `normal` singular. `matinv` reports that itself, so
    // `invalid` is not called.
    const std::optional<Matrix> inverse = matinv(normal);
    if (!inverse) return false;
    print_matrix(2, "MATRIX TPHI:", {observed(0), observed(1), observed(2)});
    print_matrix(2, "MATRIX tcart:", mixed);
    print_matrix(2, "MATRIX u:", normal);
    // The order matters: `derive_lattice` reads the `UB` that `adopt` has just stored.
    return (adopt(matmul(mixed, *inverse)) && derive_lattice()) || invalid(3);
}

}  // namespace

std::optional<Lattice> lat_conv(const Lattice& lattice) {
    const auto& [abc, angles] = lattice;
    if (std::ranges::min(abc) < 1e-6 || std::ranges::min(angles) < 1e-6 ||
        std::ranges::max(angles) >= 180)
        return std::nullopt;
    const Vector c = {cosd(angles[0]), cosd(angles[1]), cosd(angles[2])};
    // The square of the cell's volume over that of its box: 1 for three right angles, 0.5 for
    // three of 60, 0 for three of 120, which lie flat. Angles that cannot close a cell make it
    // negative.
    const double squared_fullness = 2 * c[0] * c[1] * c[2] - dot(c, c) + 1;
    if (squared_fullness < least_fullness * least_fullness) return std::nullopt;
    Lattice reciprocal{};
    for (int i = 0; i < 3; ++i) {
        const int p = (i + 1) % 3;
        const int q = (i + 2) % 3;
        // With the factor 2π the conversion is its own inverse, so the same function leads from
        // reciprocal to direct and back.
        reciprocal.lengths[i] = 2 * pi * sind(angles[i]) / (abc[i] * std::sqrt(squared_fullness));
        reciprocal.angles[i] = acosd((c[p] * c[q] - c[i]) / (sind(angles[p]) * sind(angles[q])));
    }
    return reciprocal;
}

Vector scattering_direction(double omega, double phi, double chi) {
    // At omega 0 this is the point at longitude phi and latitude chi. The result has length 1 for
    // all angles.
    const double along = cosd(omega) * cosd(chi);
    const double across = sind(omega);
    return {along * cosd(phi) - across * sind(phi), along * sind(phi) + across * cosd(phi),
            cosd(omega) * sind(chi)};
}

void in() {
    if (nobs > max_reflections) {
        dprint(To::console, "INIT: \"nobs\" EXCEEDS MAX. RESET TO %d \n\a", max_reflections);
        nobs = max_reflections;
    }
    // `nobs` is already limited here, but `ub_invalid` and the matrices stay as they were during
    // the replay.
    if (init_load) return;
    trace(2, "Entering in()\nDone tphi\n");
    ub_invalid = (FRZ_LAT ? orient_known_lattice() : fit_lattice()) ? 0 : -1;
    if (ub_invalid != 0) return;
    // A known lattice is only rotated, so a negative determinant comes from a fit.
    if (det3(UB) < 0) dprint(To::console, "\aWarning, left handed crystal coordinates\n");
    // This equals `scattering_direction(0, fphi, fchi + 90)`; with `fchi` 0 the normal is the PHI
    // axis.
    surf_n = {-sind(fchi) * cosd(fphi), -sind(fchi) * sind(fphi), cosd(fchi)};
}

void orientation_changed() {
    in();
    // Set even when `in` failed or returned early, since the input has changed all the same.
    new_hdr = modified = true;
}

}  // namespace mirvo
