// Turns the normal of a zone onto the omega axis.
#include "geometry/zone.h"

#include "geometry/angle_calculation.h"
#include "geometry/angles.h"
#include "geometry/orientation.h"
#include "geometry/position.h"

namespace mirvo {
namespace {

constexpr double eps = 1e-7;
constexpr double least_tilt = 0.001;  // degrees

}  // namespace

bool zone(const Vector& hkla, const Vector& hklb, double& phi, double& chi) {
    const Vector normal = vprod(transform(UB, hkla), transform(UB, hklb));
    const double length = vnorm(normal);
    phi = chi = 0.0;
    if (length < eps || !std::isfinite(length)) return false;
    const bool level = std::abs(normal[2]) < eps;
    if (level && std::abs(normal[0]) < eps) {
        phi = chi = 90.0;
        return true;
    }
    // The normal is made to point upwards, or with a negative frozen value downwards.
    const bool reversed = normal[2] < 0.0 || (level && normal[0] > 0.0);
    const auto [x, y, z] = scaled(normal, sign(reversed ? -1 : 1, fv) / length);
    const double tilt = -sign(other_leg(z), std::abs(x) > eps ? x : y);
    chi = atan2d(tilt, z);
    // With the normal along the PHI axis, up or down, any PHI will do.
    if (std::abs(tilt) >= sind(least_tilt)) phi = atan2d(-y / tilt, -x / tilt);
    return true;
}

bool follow_zone(const Vector& hkl) { return !autozone || zone(hkl, zone_hkl, zone_phi, zone_chi); }

}  // namespace mirvo
