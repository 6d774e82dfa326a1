// Everything that the program knows about its motors, in columns indexed by motor number - 1.
#pragma once

#include <cstdint>

#include "define"
#include "shell/text.h"

namespace mirvo {

// The rows with a fixed meaning. REL is no motor: its limits bound TTH - TH.
inline constexpr int TTH = 0;
inline constexpr int TH = 1;
inline constexpr int PHI = 2;
inline constexpr int CHI = 3;
inline constexpr int MCR = 4;
inline constexpr int REL = MAX_MOTORS;

// One angle in degrees for each motor.
using angle_set = std::array<double, MAX_MOTORS>;

template <class T, std::size_t N = MAX_MOTORS>
constexpr std::array<T, N> filled(T value) {
    std::array<T, N> column{};
    column.fill(value);
    return column;
}

inline std::int16_t nmot = 8;
inline int motors_in_use() { return std::max<int>(nmot, 0); }
inline bool is_motor(int m) { return m >= 0 && m < nmot; }

using MotorColumn = std::array<std::int16_t, MAX_MOTORS>;

inline constexpr std::array<Label, NLIMITS> initial_mot_label = {
    "TTH",   "TH",    "PHI",   "CHI",   "MCR",   "mot6",  "mot7",  "mot8", "mot9",
    "mot10", "mot11", "mot12", "mot13", "mot14", "mot15", "mot16", "REL"};
inline std::array<Label, NLIMITS> mot_label = initial_mot_label;

// The station of the motor's E500, and its channel there from 1.
inline MotorColumn mot_slot = {8, 8, 8, 8, 8, 8, 8, 8, 20, 20, 20, 20, 20, 20, 20, 20};
inline MotorColumn mot_chan = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};

// The software limits in degrees; equal ones are none.
inline std::array<double, NLIMITS> mot_low{};
inline std::array<double, NLIMITS> mot_high{};

// Speeds in pulses a second and ramps in seconds, for the move and for its backlash stage.
inline MotorColumn mot_spd = {2000, 2000, 2000, 2000, 205, 206, 207, 208,
                              2000, 2000, 2000, 2000, 305, 306, 307, 308};
inline std::array<double, MAX_MOTORS> mot_acc = {1, 1, 0.5, 1, 0.5, 0.6, 0.7, 0.8,
                                                 1, 1, 0.5, 1, 0.5, 0.6, 0.7, 0.8};
inline MotorColumn mot_bspd = filled<std::int16_t>(1000);
inline std::array<double, MAX_MOTORS> mot_bacc = filled(0.5);
inline MotorColumn mot_bsteps = filled<std::int16_t>(100);

// The code that the start command carries.
inline MotorColumn mot_corr = filled<std::int16_t>(250);
// Pulses per degree.
inline MotorColumn mot_ppd = {2000, 2000, 2000, 2000, 200, 200, 200, 200,
                              2000, 2000, 2000, 2000, 200, 200, 200, 200};

inline MotorColumn mot_dec = filled<std::int16_t>(4);
inline std::array<bool, MAX_MOTORS> mot_prt = {true, true, true, true};

// 1 keeps a motor from moving, and out of `mv` and the limit report; `mset` and `minh` store no
// other value but 0.
inline MotorColumn mot_inh = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline bool inhibited(int m) { return mot_inh[m] == 1; }

// The row that a number or a label names, REL included, or `no_value`.
int mot_index(std::string_view text);

// A motor's word as messages show it.
Line motor_word(int word);

// One motor, or for a word that begins with 0, TTH with TH following at half the pace.
struct MotorChoice {
    int motor;  // may be no motor in use
    bool coupled;

    // As labels, and as numbers in headers and scripts, have it.
    const char* label() const { return mot_label[coupled ? REL : motor].c_str(); }
    int number() const { return coupled ? 0 : motor + 1; }

    bool is_inhibited() const { return inhibited(motor) || (coupled && mot_inh[TH] != 0); }

    void turn(angle_set& angles, double delta) const {
        angles[motor] += delta;
        if (coupled) angles[TH] += delta / 2;
    }
};

MotorChoice choose_motor(std::string_view text);
// Where a step follows. There "0.1" is malformed: it is a step whose motor has been left out.
MotorChoice choose_stepped_motor(std::string_view text);

}  // namespace mirvo
