// The beam's wave vector and energy, fixed or from the monochromator.
#pragma once

#include <cstdint>

namespace mirvo {

// In 1/Å, with 2π: the fixed wave vector, and the monochromator's reflection.
inline double wv = 4.07528;
inline double mds = 1.0;
// With 1 the wave vector is `wv`; otherwise it follows from the angle of MCR.
inline std::int16_t efix = 1;

// The line that `cal` takes `wv` from: wv0 + wv1 x temperature.
inline double wv0 = 4.07528;
inline double wv1 = 0.0;

// The least value of the wave vector, and of the lattice's lengths and angles.
inline constexpr double least_positive = 0.00001;

double calc_wv();

inline constexpr double kev_per_wave_number = 1.9733;
inline double k_to_kev(double k) { return k * kev_per_wave_number; }

// `no_angle` for what is out of reach.
double kev_to_mcr(double energy);
double q_to_tth(double q, double k = calc_wv());
double tth_to_q(double tth);

void cme();
void cma();
void cal();

}  // namespace mirvo
