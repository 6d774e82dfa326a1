// What is known of one reflection.
#pragma once

#include "geometry/matrix.h"

namespace mirvo {

// The places in a record. The last three are never computed.
namespace quantity {
enum : int { h, k, l, d_star, energy, d_spacing, surface_angle, bet, bet2, rho };
}

inline constexpr int hkl_quantities = 10;

using hkl_rec = std::array<double, hkl_quantities>;

inline hkl_rec record_of(const Vector& indices) { return {indices[0], indices[1], indices[2]}; }
inline Vector indices_of(const hkl_rec& hkl) { return {hkl[0], hkl[1], hkl[2]}; }

}  // namespace mirvo
