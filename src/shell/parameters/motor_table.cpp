// Finds motors by number and by label.
#include "shell/parameters/motor_table.h"

#include "shell/language/numbers.h"
#include "shell/language/words.h"

namespace mirvo {

int mot_index(std::string_view text) {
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
    // The word is read in any case: "0.1" is a step whose motor has been left out, not a motor.
    const int motor = mot_index(text);
    const bool coupled = text.starts_with('0');
    return {.motor = coupled ? TTH : motor, .coupled = coupled};
}

}  // namespace mirvo
