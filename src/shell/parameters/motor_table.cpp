// Finds motors by number and by label.
#include "shell/parameters/motor_table.h"

#include "shell/language/numbers.h"
#include "shell/language/words.h"

namespace mirvo {

int mot_index(std::string_view text) {
    // A leading digit settles it as a number, counted from 1: "3" gives row 2, and "0" gives
    // `no_value`. Labels are not tried then.
    if (is_digit(front_of(text))) {
        const int row = get_int(text) - 1;
        return row >= 0 && row < NLIMITS ? row : no_value;
    }
    for (int row = 0; row < NLIMITS; ++row) {
        if (ncase_cmp(mot_label[row], text) == 0) return row;
    }
    return no_value;
}

Line motor_word(int word) {
    Line text = args[word];
    for (char& character : text.buffer()) character = to_lower(character);
    return text;
}

MotorChoice choose_motor(std::string_view text) {
    // Only the first character counts, so "05" is the coupled pair too, not motor 5. The test must
    // precede `mot_index`, which has no row for "0".
    const bool coupled = text.starts_with('0');
    return {.motor = coupled ? TTH : mot_index(text), .coupled = coupled};
}

MotorChoice choose_stepped_motor(std::string_view text) {
    if (text.starts_with('0')) mot_index(text);  // for its test of the number's form
    return choose_motor(text);
}

}  // namespace mirvo
