// `pkup` works by composing lines for `gor`, `lup` and `or`, so each header shows its own scan.
#include "motion/line_up.h"

#include "geometry/angles.h"
#include "geometry/orientation.h"
#include "geometry/position.h"
#include "geometry/reflections.h"
#include "motion/angle_scans.h"
#include "motion/drive.h"
#include "motion/position_commands.h"
#include "motion/reflection_moves.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/title.h"
#include "shell/language/interpreter.h"
#include "shell/language/numbers.h"
#include "shell/language/words.h"
#include "shell/override.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

constexpr int max_peaked_motors = 5;
constexpr double least_delta = 0.0005;

// These outlast an interrupt, so that `co` goes on inside the same line-up scan.
int pkup_refl = 0;
int pkup_mot = 0;
// Where the line-up began. Without a peak it goes back there, also when that drive is continued.
angle_set lup_home{};

bool line_up(MotorChoice choice, double delta, double monitor) {
    if (!peak_pending) {
        // The points are taken in the direction in which the backlash is taken up.
        delta = sign(delta, mot_ppd[choice.motor] * mot_bsteps[choice.motor]);
        const Spacing spacing = Spacing::with_tails();
        angle_set step{};
        choice.turn(step, delta);
        // A line-up that does not run leaves the start of one that `co` may go on with.
        ang = scan_home();
        if (!passing_answers) lup_home = ang;
        choice.turn(ang, -spacing.span() * delta / 2);
        if (!ascan(ang, step, spacing, {'L', choice.number(), monitor})) return false;
        if (pretending()) return true;
        peak_pending = true;
        if (peak_measured) {
            announce_peak();
        } else {
            dprint(To::console, "LUP: No peak counted, back where it began\a\n");
        }
    }
    // Where the motors did not get there, the line-up has failed like any scan whose drive failed.
    const bool reached = finish_at(peak_measured ? peak_ang : lup_home);
    peak_pending = false;
    return reached;
}

struct PeakUp {
    struct Motor {
        int number;  // 0 for theta-2theta
        double delta;
    };
    std::array<Motor, max_peaked_motors> motors{};
    int motor_count = 0;
    int points = 0;
    double monitor = 0.0;
};

std::optional<PeakUp> read_peak_up() {
    PeakUp plan;
    int word = 2;
    for (; args[word].front() == '-' && plan.motor_count < max_peaked_motors; word += 2) {
        const MotorChoice choice = choose_motor(args[word].view().substr(1));
        if (choice.motor == no_value) {
            dprint(To::console, "PKUP: M# = %d?\a\n", no_value);
            return std::nullopt;
        }
        const PeakUp::Motor motor{choice.number(), real_word(word + 1)};
        plan.motors[plan.motor_count++] = motor;
        if (debug != 0)
            stdout_print("lup[%d], mot %d, del %f\n", plan.motor_count, motor.number, motor.delta);
    }
    plan.points = int_word(word);
    plan.monitor = real_word(word + 1);
    return plan;
}

// Has room for any numbers; the line itself has not.
using Composed = Text<3 * NumberText::capacity>;

// False when the list has failed.
bool run_line(void (*handler)(), const Composed& text) {
    if (text.size() > Line::capacity) refuse_number(text);
    const Override composed(line_buf, text);
    std::string_view words = line_buf;
    tokenize(max_words, words);
    handler();
    return check_mode != Pass::error;
}

bool inside_line_up() { return in_scan || peak_pending; }

// A peak-up that does not run checks its line-ups, which take what their data files ask. It leaves
// where `co` would go on with one that was interrupted, and the header's orientation, as they were.
class PassedPeakUp {
public:
    PassedPeakUp() = default;
    PassedPeakUp(const PassedPeakUp&) = delete;
    PassedPeakUp& operator=(const PassedPeakUp&) = delete;
    ~PassedPeakUp() {
        if (!passing_) return;
        pkup_refl = reflection_;
        pkup_mot = motor_;
        pt_index = point_;
        new_hdr = new_header_;
    }

private:
    bool passing_ = passing_answers;
    int reflection_ = pkup_refl;
    int motor_ = pkup_mot;
    std::int16_t point_ = pt_index;
    bool new_header_ = new_hdr;
};

bool peak_up_reflection(const PeakUp& plan) {
    if (!inside_line_up()) {
        pt_index = 0;
        pkup_mot = 0;
        if (!run_line(gor, Composed::format("gor %d", pkup_refl))) return false;
    }
    for (; pkup_mot < plan.motor_count; ++pkup_mot) {
        const auto [number, delta] = plan.motors[pkup_mot];
        if (std::abs(delta) < least_delta) continue;
        new_hdr = false;
        if (!run_line(
                lup, Composed::format("lup %d %f %d %f", number, delta, plan.points, plan.monitor)))
            return false;
        // The reflection is left as it was rather than stored where nothing was measured.
        if (!pretending() && !peak_measured) {
            refuse("PKUP: No peak counted, reflection %d not stored\a\n", pkup_refl);
            return false;
        }
    }
    // Nothing was measured while moves were only checked or pretended.
    if (pretending() || !is_reflection_number(pkup_refl)) return true;
    const auto [h, k, l] = refl_tab.indices(pkup_refl - 1);
    return run_line(or_cmd, Composed::format("or %d %f %f %f", pkup_refl, h, k, l));
}

}  // namespace

void lup() {
    if (!has_scan_words(4, "LUP: Arg list = M#, Delta, NPTS, MON\n\a")) return;
    const MotorChoice choice = choose_stepped_motor(args[1]);
    const double delta = real_word(2);
    npts = int_word(3);
    const double monitor = real_word(4);
    if (!is_motor(choice.motor)) {
        dprint(To::console, "LUP: M# = %d?\a\n", choice.motor);
        return enter_error_state();
    }
    if (!deferred_to_list()) run_engine([&] { return line_up(choice, delta, monitor); });
}

void pkup() {
    // It runs only as a list entry, and a command file makes none of it: the reflections that it
    // was to store must not be taken for refined by the lines behind it.
    if (reading_command_file() && !exec_on) {
        dprint(To::console, "PKUP: No 'pkup' cmd during EXEC\n\a");
        return enter_error_state();
    }
    if (!has_word(5) || args[2].front() != '-')
        return refuse("PKUP: Args = R#, -mname del, [ -mname2 del2, ... ] NPTS, MON\n\a");
    const int chosen = int_word(1);
    const std::optional<PeakUp> plan = read_peak_up();
    if (!plan) return enter_error_state();
    if (deferred_to_list()) return;
    const PassedPeakUp kept;
    const int in_use = FRZ_LAT ? 2 : nobs;
    const int last = chosen == 0 ? in_use : chosen;
    if (!inside_line_up()) pkup_refl = chosen == 0 ? 1 : chosen;
    const Override no_prompt(title_ok, false);
    for (; exec_on && pkup_refl <= last; ++pkup_refl) {
        if (!peak_up_reflection(*plan)) return;
    }
    new_hdr = true;
}

}  // namespace mirvo
