// The lattice and the orientation matrix.
#pragma once

#include <cstdint>

#include "geometry/matrix.h"

namespace mirvo {

// The reciprocal lattice as it is given: lengths in 1/Å with 2π, and angles.
inline double as = 1.0;
inline double bs = 1.0;
inline double cs = 1.0;
inline double al = 90.0;
inline double be = 90.0;
inline double ga = 90.0;

// PHI and CHI of the surface normal.
inline double fphi = 0.0;
inline double fchi = 0.0;

// The lattice is known and two reflections orient it. Otherwise both are fitted to `nobs` of them.
inline bool FRZ_LAT = true;
inline std::int16_t nobs = 3;

struct Lattice {
    Vector lengths;
    Vector angles;
};

// Takes H K L to the scattering vector in the frame of the PHI axis.
inline Matrix UB{};
inline Matrix ub_inv{};
// 1 never computed, -1 the last attempt failed. With 0, `ub_inv` is the true inverse of `UB`.
inline int ub_invalid = 1;

inline Lattice rec_lat{};
inline int nref_used = 2;
inline Vector surf_n = {0, 0, 1};

// The reciprocal of a lattice; none for a cell that cannot exist.
std::optional<Lattice> lat_conv(const Lattice& lattice);

// The direction of the scattering vector in the frame of the PHI axis.
Vector scattering_direction(double omega, double phi, double chi);

// Computes all of the above anew; not while a start-up script is replayed.
void in();

// The same after a change, which the saved state and the printer will then hear of.
void orientation_changed();

}  // namespace mirvo
