// Arithmetic on angles, which are in degrees everywhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace mirvo {

inline constexpr double pi = std::numbers::pi;
inline constexpr double rad = pi / 180;

// Stands in for an angle that does not exist. It must never become a target.
inline constexpr double no_angle = 999.0;

// 360 or 180: angles are given out between angle_mod - 360 and angle_mod.
inline int angle_mod = 360;

inline double sind(double angle) { return std::sin(angle * rad); }
inline double cosd(double angle) { return std::cos(angle * rad); }

// `a` as it is when `b` is not negative, else turned round.
inline double sign(double a, double b) { return b >= 0.0 ? a : -a; }

// The angle of the point (x, y), between -180 and 270.
double atan2d(double y, double x);

// The other leg of a right triangle with hypotenuse 1, also where rounding has made this one
// longer.
double other_leg(double leg);

// Brought into [top - 360, top).
double mod_angle(double angle, int top);

// As a motor's angle is given out: CHI always into [-180, 180), the others by `angle_mod`.
double fold(int motor, double angle);

// a - b in [0, 360), and the same difference by the shorter way, in (-180, 180].
inline double ang_diff(double a, double b) { return mod_angle(a - b, 360); }
double shorter_way(double a, double b);

// Halves go away from zero. What does not fit becomes the largest number of its sign.
std::int32_t iround(double x);

}  // namespace mirvo
