// The observed reflections, from which the orientation matrix is built.
#pragma once

#include "geometry/matrix.h"

namespace mirvo {

inline constexpr int max_reflections = 20;

inline bool is_reflection_number(int number) { return number >= 1 && number <= max_reflections; }

// Row n - 1 is reflection n.
struct ReflectionTable {
    using Column = std::array<double, max_reflections>;

    Column h, k, l;
    Column t;        // |Q| in 1/Å: it is typed and shown as 2-theta, but outlasts the wavelength
    Column w, p, c;  // omega, PHI and CHI
    Column cts, mon;

    Vector indices(int row) const { return {h[row], k[row], l[row]}; }
    void set_indices(int row, const Vector& hkl) {
        h[row] = hkl[0];
        k[row] = hkl[1];
        l[row] = hkl[2];
    }
};

inline ReflectionTable refl_tab{};

// The three axes of a unit cube.
inline void set_default_reflections() {
    refl_tab.h[0] = refl_tab.k[1] = refl_tab.l[2] = 1.0;
    refl_tab.t[0] = refl_tab.t[1] = refl_tab.t[2] = 1.0;
    refl_tab.p[1] = refl_tab.c[2] = 90.0;
}

}  // namespace mirvo
