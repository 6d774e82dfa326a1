// Folding and rounding.
#include "geometry/angles.h"

#include <algorithm>
#include <limits>

#include "shell/parameters/motor_table.h"

namespace mirvo {

// Folding into a range goes through `mod_angle`, which keeps the lower bound and gives back the
// upper one 360 less.
double atan2d(double y, double x) {
    // The smaller coordinate is divided by the larger. The point x = -1, y = -2 therefore gives 90
    // + 153.43 = 243.43, not -116.57.
    return std::abs(y) <= std::abs(x) ? std::atan2(y, x) / rad : 90 - std::atan2(x, y) / rad;
}

double other_leg(double leg) { return std::sqrt(std::max(1 - leg * leg, 0.0)); }

double mod_angle(double angle, int top) {
    // At 1e20 a step of 360 is lost in rounding, and the loops below would never end.
    if (std::abs(angle) > 720) angle = std::fmod(angle, 360);
    while (angle < top - 360) angle += 360;
    while (angle >= top) angle -= 360;
    return angle;
}

double fold(int motor, double angle) { return mod_angle(angle, motor == CHI ? 180 : angle_mod); }

double shorter_way(double a, double b) {
    const double difference = ang_diff(a, b);
    return difference > 180.0 ? difference - 360.0 : difference;
}

std::int32_t iround(double x) {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    // The cast cuts towards zero, hence the half with the sign of x: -2.5 becomes -3.
    return static_cast<std::int32_t>(std::abs(x) < largest ? x + sign(0.5, x) : sign(largest, x));
}

}  // namespace mirvo
