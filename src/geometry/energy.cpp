// Bragg's law for the sample and for the monochromator, and the commands that show the energy.
#include "geometry/energy.h"

#include "geometry/angles.h"
#include "geometry/orientation.h"
#include "geometry/position.h"
#include "hardware/e500.h"
#include "shell/console/print.h"
#include "shell/language/abort.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"
#include "shell/parameters/scalers.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

constexpr double least = 0.05;  // of an angle, a reflection's length or an energy
constexpr double fallback_wv = 4.1234;

double bragg_wv(double theta) { return mds / (2 * sind(theta)); }

double bragg_angle(double q, double k) {
    const double sine = q / (2 * k);
    return std::abs(sine) <= 1 ? std::asin(sine) / rad : no_angle;
}

double mcr_to_kev(double theta) {
    return theta < least || !is_motor(MCR) ? 0.0 : k_to_kev(bragg_wv(theta));
}

// 0 when it cannot be read. A start-up script must go on then, or its reflections would be lost.
double monochromator_angle() {
    angle_set positions{};
    try {
        look(positions);
    } catch (const OperationFailed&) {
        return 0.0;
    } catch (const AbortJump&) {
        if (!init_load) throw;
        return 0.0;
    }
    return positions[MCR];
}

To printed_if(bool wanted) { return wanted ? To::all : To::console; }

}  // namespace

double calc_wv() {
    if (efix == 1) return wv;
    const double theta = monochromator_angle();
    if (theta >= least && mds >= least && is_motor(MCR) && std::isfinite(bragg_wv(theta)))
        return bragg_wv(theta);
    // The caller goes on with a stand-in: it has failed, but nothing refused it.
    dprint(To::console, "ERROR in calculating WV\n\aMDS =%f, ang[MCR] = %f\n", mds, theta);
    fail_list();
    return fallback_wv;
}

double kev_to_mcr(double energy) {
    return energy < least ? 0.0 : bragg_angle(mds, energy / kev_per_wave_number);
}

double q_to_tth(double q, double k) {
    const double theta = bragg_angle(q, k);
    return theta == no_angle ? no_angle : 2 * theta;
}

double tth_to_q(double tth) { return 2 * (calc_wv() * sind(tth / 2)); }

void cme() {
    if (!has_word(1) && efix != 0)
        return dprint(To::console, "CME: energy = %.3f keV (FIXED)\n", k_to_kev(calc_wv()));
    if (!has_word(1)) look(ang);
    const double theta = has_word(1) ? real_word(1) : ang[MCR];
    dprint(printed_if(args[1].front() == 'p' || args[2].front() == 'p'),
           "CME: MCR = %.4f, energy = %.3f keV\n", theta, mcr_to_kev(theta));
}

void cma() {
    if (!has_word(1)) return decline("\aCMA: Arg = MCR energy in keV\n");
    const double energy = real_word(1);
    dprint(printed_if(args[2].front() == 'p'), "CMA: MCR TH = %.4f, energy = %.3f keV\n",
           kev_to_mcr(energy), energy);
}

void cal() {
    const double temperature =
        has_word(1) ? real_word(1) : scaler_value(temperature_channel, scl_mon);
    const double calibrated = wv1 * temperature + wv0;
    if (!std::isfinite(calibrated) || calibrated < least_positive)
        return refuse("CAL: wv is out of range\n\a");
    wv = calibrated;
    dprint(To::all, "CAL: wv reset to %.5f at temperature %.1f\n", wv, temperature);
    orientation_changed();
}

}  // namespace mirvo
