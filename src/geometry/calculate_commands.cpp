// `ca`, `ci`, `mod` and `-`.
#include "geometry/calculate_commands.h"

#include "geometry/angle_calculation.h"
#include "geometry/angles.h"
#include "geometry/position.h"
#include "geometry/zone.h"
#include "shell/console/print.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// A "p" may follow directly, or behind a PHI and a CHI.
To destination(int option_word) {
    return args[option_word].front() == 'p' || args[option_word + 2].front() == 'p' ? To::all
                                                                                    : To::console;
}

void take_phi_chi(angle_set& angles, int first_word) {
    // One number is not enough: without a second word the default zone is used, so the "p" of `ca
    // 1 0 0 p` is never read as PHI.
    if (!has_word(first_word + 1)) return use_zone(angles);
    angles[PHI] = real_word(first_word);
    angles[CHI] = real_word(first_word + 1);
}

void print_table(To dest, const char* command, const angle_set& angles) {
    dprint(dest, "\n%s: H        K         L        TTH       TH        PHI       CHI\n", command);
    dprint(dest, "%8.4f %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f\n", show_hkl[quantity::h],
           show_hkl[quantity::k], show_hkl[quantity::l], angles[TTH], angles[TH], angles[PHI],
           angles[CHI]);
}

}  // namespace

void ca_cmd() {
    const Vector indices = real_words<3>(1);
    // Only H, K and L are replaced. When `ca` fails, the other places keep what an earlier command
    // left there.
    std::ranges::copy(indices, show_hkl.begin());
    angle_set show_ang{};
    take_phi_chi(show_ang, 4);
    // A PHI and CHI typed as words 4 and 5 take precedence over the automatic zone. A zone that
    // cannot be found is reported, and the calculation still goes on.
    if (autozone && !has_word(5) && !zone(indices, zone_hkl, show_ang[PHI], show_ang[CHI])) {
        dprint(To::console, "CA: Can't calculate zone\n");
    }
    // The result is not tested: a reflection out of reach is still printed, with 999 for the
    // angles that cannot be set.
    ca(show_ang, show_hkl);
    const To dest = destination(4);
    print_table(dest, "CA", show_ang);
    if (fa.front() != '5') return;
    dprint(dest, "   ALPHA     GAMMA     ZETA      BETA     BETA2      RHO\n");
    dprint(dest, "%8.4f %9.4f %9.4f %9.4f %9.4f %9.4f\n", ALP, GAM, ZET, show_hkl[quantity::bet],
           show_hkl[quantity::bet2], show_hkl[quantity::rho]);
}

void ci() {
    // The first word fills the first place of the set, which the next line reads as TTH.
    angle_set show_ang{real_word(1)};
    if (show_ang[TTH] >= 180.0) return decline("CI:\a TTH?\n");
    show_ang[TH] = real_word(2);
    take_phi_chi(show_ang, 3);
    // This must come before the table: it fills `show_hkl`, from which H, K and L are printed, and
    // folds the angles.
    acal(show_ang, show_hkl);
    print_table(destination(3), "CI", show_ang);
}

void mod_cmd() {
    // Without an argument the command switches to the other range, so giving it twice restores the
    // first.
    const int other = angle_mod == 360 ? 180 : 360;
    const int wanted = has_word(1) ? int_word(1) : other;
    if (wanted == 360 || wanted == 180) {
        angle_mod = wanted;
    } else {
        decline("\aMOD ARG = 360, 180, or <null> only\n");
    }
    dprint(To::console, "MOD: Output angles modulo %d\n", angle_mod);
}

void neg_scat_cmd() { dprint(To::console, "Negative scattering angles not allowed.\n"); }

}  // namespace mirvo
