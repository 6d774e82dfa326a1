// The angle calculation under each of the frozen-angle modes, and its inverse.
#include "geometry/angle_calculation.h"

#include "geometry/angles.h"
#include "geometry/energy.h"
#include "geometry/orientation.h"
#include "shell/console/print.h"

namespace mirvo {
namespace {

constexpr double tiny = 2e-5;  // a component or a sine below this counts as 0
constexpr double no_surface_angle = -9.999;

// The scattering vector in the frame of the PHI axis. Its length is never quite 0.
struct Scattering {
    double x, y, z, length;

    Vector vector() const { return {x, y, z}; }
    // The components in the horizontal plane, along and across the direction that PHI points in.
    double along(double phi) const { return x * cosd(phi) + y * sind(phi); }
    double across(double phi) const { return y * cosd(phi) - x * sind(phi); }
};

struct Setting {
    double omega;
    double phi;
    double chi;
};

std::optional<Setting> omega_frozen(const Scattering& q, double omega) {
    const double c = cosd(omega);
    const double s = sind(omega);
    const double sin_chi = q.z / (q.length * c);
    // A reflection at the very edge of the reach is not lost to rounding.
    if (std::abs(sin_chi) > 1.0 + 1e-12) {
        dprint(To::console, "CA: ERROR! cannot reach point with omega = %.3f\n\a", omega);
        return std::nullopt;
    }
    const double chi = std::asin(std::clamp(sin_chi, -1.0, 1.0)) / rad;
    const double cos_chi = other_leg(sin_chi);
    // Only with the vector along the PHI axis will any PHI do.
    if (cos_chi <= tiny && std::abs(s) <= tiny) return Setting{omega, 0.0, chi};
    const double g = c * cos_chi;
    return Setting{omega, atan2d(q.y * g - q.x * s, q.x * g + q.y * s), chi};
}

Setting phi_frozen(const Scattering& q) {
    const double sin_omega = q.across(fv) / q.length;
    const double w = q.along(fv);
    double chi = q.z <= -tiny ? -90.0 : 90.0;
    if (std::abs(w) >= tiny) chi = std::atan(q.z / w) / rad + (w < 0 ? 180.0 : 0.0);
    return {atan2d(sin_omega, other_leg(sin_omega)), fv, chi};
}

Setting chi_frozen(const Scattering& q) {
    double phi = std::abs(q.x) < tiny ? 0.0 : 90.0;
    if (std::abs(q.y) >= tiny) phi = std::atan(-q.x / q.y) / rad;
    if (std::abs(fv) < 89.0) phi += 180.0;
    return {atan2d(q.across(phi), sign(q.z, fv)), phi, sign(90.0, fv)};
}

void complain_if_invalid(const char* routine) {
    if (ub_invalid != 0) dprint(To::console, "\a%s: Invalid orientation matrix\n", routine);
}

// The scattering vector of a reflection straight back, at this omega.
Vector backscattering(double omega, double phi, double chi) {
    complain_if_invalid("ACAL");
    const double length = tth_to_q(180.0);
    const Vector q = scaled(scattering_direction(omega, phi, chi), length);
    if (debug >= 2)
        dprint(To::console, "DEBUG: acal value of qv %g\n r %g %g %g\n", length, q[0], q[1], q[2]);
    return q;
}

std::optional<Setting> two_circles(const Scattering& q, double phi, double chi) {
    const Vector a = backscattering(-90.0, phi, chi);
    const Vector b = backscattering(0.0, phi, chi);
    const Vector r = vprod(a, b);
    const double off_plane = dot(q.vector(), r);
    if (debug >= 2) {
        dprint(To::console, "DEBUG: value of sum %g\n a %g %g %g\n b %g %g %g\n r %g %g %g\n",
               off_plane, a[0], a[1], a[2], b[0], b[1], b[2], r[0], r[1], r[2]);
    }
    if (std::abs(off_plane) > 0.01) return std::nullopt;
    // In the plane both quotients are the same, so the one with a sound divisor can be taken.
    constexpr double least_divisor = 0.25;
    const bool by_sine = mod_angle(chi, 180) > 45.0 ? sind(chi) >= least_divisor
                                                    : std::abs(cosd(chi)) < least_divisor;
    const double w = by_sine ? q.z / sind(chi) : q.along(phi) / cosd(chi);
    return Setting{atan2d(q.across(phi), w), phi, chi};
}

std::optional<Setting> azimuth_frozen(const Scattering& q) {
    constexpr double parallel = 1e-7;
    const Vector unit = scaled(q.vector(), 1 / q.length);
    const Vector upright = plus(surf_n, unit, -dot(surf_n, unit));
    // Along the surface normal every azimuth is the same.
    if (vnorm(upright) < parallel) return omega_frozen(q, 0.0);
    const auto [vx, vy, vz] = scaled(upright, 1 / vnorm(upright));
    const double tilt = std::hypot(vx, vy);
    // Here omega and PHI turn about the same axis, and PHI does it all.
    if (tilt < parallel)
        return Setting{0.0, atan2d(sign(q.y, vz), sign(q.x, vz)), vz > 0 ? 0.0 : 180.0};
    const double s = sign(1.0, q.z);
    return Setting{atan2d(s * (q.x * vy - q.y * vx), s * q.z), atan2d(-s * vy, -s * vx),
                   atan2d(s * tilt, vz)};
}

int unreachable(angle_set& angles, int first, int last) {
    std::fill(angles.begin() + first, angles.begin() + last + 1, no_angle);
    return -1;
}

// The angle of the beam to the surface.
double calc_a(const angle_set& angles, const hkl_rec& hkl) {
    const Vector q = transform(UB, indices_of(hkl));
    const double x = sind(angles[TTH] / 2) * dot(surf_n, q);
    const double rest = dot(q, q) - x * x;
    return rest > 0 ? std::atan(x / std::sqrt(rest)) / rad : no_surface_angle;
}

void finish(angle_set& angles, hkl_rec& hkl, double length) {
    for (const int circle : {TTH, TH, PHI, CHI}) angles[circle] = fold(circle, angles[circle]);
    hkl[quantity::d_star] = length;
    hkl[quantity::energy] = k_to_kev(calc_wv());
    hkl[quantity::surface_angle] = calc_a(angles, hkl);
}

}  // namespace

int ca(angle_set& angles, hkl_rec& hkl) {
    complain_if_invalid("CA");
    const Vector vector = transform(UB, indices_of(hkl));
    const double length = vnorm(vector);
    const Scattering q{vector[0], vector[1], vector[2], length == 0.0 ? 1e-10 : length};
    const double k = calc_wv();
    const bool within_reach = 2 * k > q.length;
    if (!within_reach) return unreachable(angles, TTH, CHI);
    angles[TTH] = q_to_tth(q.length, k);

    std::optional<Setting> setting;
    switch (fa.front()) {
        case 'o': setting = omega_frozen(q, fv); break;
        case 'p': setting = phi_frozen(q); break;
        case 'c': setting = chi_frozen(q); break;
        case 'a': setting = azimuth_frozen(q); break;
        case '2':
            setting = two_circles(q, angles[PHI], angles[CHI]);
            if (!setting) return unreachable(angles, TH, TH);
            break;
        default:
            dprint(To::console, "CA: ERROR! FRZ_ANGLE not recognized\a\n");
            return unreachable(angles, TTH, CHI);
    }
    if (!setting || !is_finite({setting->omega, setting->phi, setting->chi}))
        return unreachable(angles, TH, CHI);
    angles[TH] = angles[TTH] / 2 + setting->omega;
    angles[PHI] = setting->phi;
    angles[CHI] = setting->chi;
    hkl[quantity::d_spacing] = 2 * pi / q.length;
    finish(angles, hkl, q.length);
    return 0;
}

void acal(angle_set& angles, hkl_rec& hkl) {
    complain_if_invalid("ACAL");
    const double length = tth_to_q(angles[TTH]);
    const Vector direction =
        scattering_direction(angles[TH] - angles[TTH] / 2, angles[PHI], angles[CHI]);
    std::ranges::copy(transform(ub_inv, scaled(direction, length)), hkl.begin());
    if (length > 0.05) hkl[quantity::d_spacing] = 2 * pi / length;
    finish(angles, hkl, length);
}

}  // namespace mirvo
