// The angle calculation against its inverse, and the matrices and zones that it stands on.
#include <gmock/gmock.h>

#include <random>

#include "geometry/angle_calculation.h"
#include "geometry/angles.h"
#include "geometry/energy.h"
#include "geometry/orientation.h"
#include "geometry/reflections.h"
#include "geometry/zone.h"

namespace mirvo::test {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// Turns reflections into angles and back under many cells, mountings and modes, and checks the
// matrix behind them. State is global: mount fills in the cell and two reflections, then in()
// derives UB and ub_invalid, which ca and acal depend on. check_round_trips selects the mode
// through fa and fv and skips what cannot be reached, so its count matters as much as its
// expectations. Tests therefore mount first and read the results afterwards.
struct Mode {
    const char* name;
    double value;
};

// tuple_cat makes each triple a tuple that std::tie can assign. Only the six globals change; UB
// follows when in() is next called.
void set_cell(const Lattice& cell) {
    std::tie(as, bs, cs) = std::tuple_cat(cell.lengths);
    std::tie(al, be, ga) = std::tuple_cat(cell.angles);
}

// Puts 1 0 0 and 0 1 0 at these angles.
void mount(const Lattice& cell, double phi1 = 0, double chi1 = 0, double phi2 = 90,
           double chi2 = 0) {
    set_cell(cell);
    // Keeps the cell as given. When this is false, in() works the cell out from the observed
    // reflections, as the fit test needs.
    FRZ_LAT = true;
    // Emptied first, so that no rows from an earlier test survive beside the two defaults.
    refl_tab = {};
    set_default_reflections();
    refl_tab.p = {phi1, phi2};
    refl_tab.c = {chi1, chi2};
    in();
}

const Lattice cubic = {{1, 1, 1}, {90, 90, 90}};
const Lattice triclinic = {{0.9, 1.1, 0.7}, {81, 97, 112}};

// Returns how many reflections could be reached.
int check_round_trips(Mode mode) {
    fa = mode.name;
    fv = mode.value;
    int reached = 0;
    for (int n = 0; n < 125; ++n) {
        // Reads n as three digits in base 5, each less 2, which covers all indices from -2 to 2.
        // For n = 7 the digits 2, 1, 0 give 0 -1 -2.
        const auto index = [n](int place) { return n / place % 5 - 2.0; };
        const Vector wanted = {index(1), index(5), index(25)};
        angle_set angles{};
        // Mode "2" takes phi and chi as input, so zone must supply them before ca runs.
        if (fa == "2" && !zone(wanted, {0.3, 1, 0.1}, angles[PHI], angles[CHI])) continue;
        hkl_rec hkl = record_of(wanted);
        // 0 0 0 has no direction, and a result other than 0 from ca means out of reach; neither
        // counts.
        if (vnorm(wanted) == 0 || ca(angles, hkl) != 0) continue;
        ++reached;
        hkl_rec back{};
        acal(angles, back);
        EXPECT_THAT(indices_of(back), Pointwise(DoubleNear(1e-4), wanted))
            << mode.name << ' ' << fv;
        // Omega is not stored but is what TH has beyond half of TTH. The comparison goes round the
        // circle, so 180 and -180 agree.
        const double frozen =
            fa == "o" ? angles[TH] - angles[TTH] / 2 : angles[fa == "p" ? PHI : CHI];
        if (fa == "o" || fa == "p" || fa == "c") {
            EXPECT_NEAR(shorter_way(frozen, fv), 0, 1e-6) << mode.name;
        }
    }
    return reached;
}

TEST(Geometry, AnglesGiveTheirReflectionBackInEveryMode) {
    // The fixed seed makes a failing mounting come back on the next run.
    std::mt19937 random(1);
    const auto angle = [&] { return std::uniform_real_distribution(-80.0, 80.0)(random); };
    const Lattice hexagonal = {{1.2, 1.2, 0.6}, {90, 90, 60}};
    const Lattice monoclinic = {{0.8, 1.0, 1.3}, {90, 104, 90}};
    for (const Lattice& cell : {cubic, hexagonal, monoclinic, triclinic}) {
        for (int mounting = 0; mounting < 6; ++mounting) {
            // Square to the axes first: that is where the special cases lie.
            mounting == 0 ? mount(cell) : mount(cell, angle(), angle(), angle() + 180, angle());
            ASSERT_EQ(ub_invalid, 0);
            for (const Mode mode : std::initializer_list<Mode>{{"o", 0},
                                                               {"o", 7},
                                                               {"o", -45},
                                                               {"o", 45},
                                                               {"p", 0},
                                                               {"p", 90},
                                                               {"p", -33},
                                                               {"c", 90},
                                                               {"c", -90},
                                                               {"2", 0},
                                                               {"2", -1},
                                                               {"a", 0}}) {
                // Unreachable reflections are skipped silently, so without this floor a ca that
                // refused everything would pass. At most 124 can be reached.
                EXPECT_GT(check_round_trips(mode), 60) << mode.name << ' ' << mode.value;
            }
        }
    }
}

TEST(Geometry, KnownAnglesOfACube) {
    mount(cubic);
    fa = "omega";
    fv = 0;
    angle_set angles{};
    hkl_rec hkl = record_of({1, 1, 1});
    ASSERT_EQ(ca(angles, hkl), 0);
    // The order is TTH, TH, PHI, CHI. With omega 0, TH is half of TTH; 1 1 1 lies midway between
    // phi 0 and 90, and its chi is atan(1/sqrt 2).
    EXPECT_THAT(std::span(angles).first(4),
                Pointwise(DoubleNear(1e-3), {24.5386, 12.2693, 45.0, 35.2644}));
    // One index step adds sin(12.2693) / sqrt(3), about 0.1227, to the sine of half TTH. Nine
    // steps make 1.10, which no angle has.
    hkl = record_of({9, 0, 0});
    EXPECT_EQ(ca(angles, hkl), -1);
    EXPECT_THAT(std::span(angles).first(4), testing::Each(no_angle));
}

TEST(Geometry, FitFindsTheCellOfItsReflections) {
    mount(triclinic, 20, 10, 130, -40);
    const Matrix truth = UB;
    fa = "p";
    fv = 15;
    const std::array<Vector, 4> observed = {{{1, 0, 0}, {0, 2, 1}, {1, 1, -2}, {-1, 2, 0}}};
    for (int row = 0; row < 4; ++row) {
        angle_set angles{};
        hkl_rec hkl = record_of(observed[row]);
        ASSERT_EQ(ca(angles, hkl), 0);
        refl_tab.set_indices(row, observed[row]);
        // The table holds q, not the angle, in t, and omega, not TH, in w.
        refl_tab.t[row] = tth_to_q(angles[TTH]);
        refl_tab.w[row] = angles[TH] - angles[TTH] / 2;
        refl_tab.p[row] = angles[PHI];
        refl_tab.c[row] = angles[CHI];
    }
    // Starts the fit from a wrong cell, so that the right one can only come from the four
    // reflections.
    set_cell(cubic);
    FRZ_LAT = false;
    nobs = 4;
    in();
    for (int i = 0; i < 3; ++i) EXPECT_THAT(UB[i], Pointwise(DoubleNear(1e-9), truth[i]));
    EXPECT_THAT(rec_lat.angles, Pointwise(DoubleNear(1e-6), triclinic.angles));

    // With every l at 0 the indices span only a plane, which cannot fix a matrix in three
    // dimensions.
    for (int row = 0; row < 4; ++row) refl_tab.l[row] = 0;
    in();
    EXPECT_EQ(ub_invalid, -1);
}

TEST(Geometry, LargeCellWorksAndImpossibleOnesDoNot) {
    mount({{2 * pi / 79, 2 * pi / 79, 2 * pi / 58}, {90, 90, 90}});
    EXPECT_EQ(ub_invalid, 0);
    // This cell's lengths are near 0.08, against 1 for the cube, so all 125 index triples but 0 0
    // 0 are within reach.
    EXPECT_EQ(check_round_trips({"o", 0}), 124);
    // Angles of 30, 30 and 120 cannot close, as the largest exceeds the sum of the others. Below,
    // two reflections in one direction leave the turn about it open.
    mount({{1, 1, 1}, {30, 30, 120}});
    EXPECT_EQ(ub_invalid, -1);
    mount(cubic, 10, 10, 10, 10);
    EXPECT_EQ(ub_invalid, -1);
}

}  // namespace
}  // namespace mirvo::test
