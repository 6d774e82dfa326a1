// Words as numbers and as switches.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/text.h"

namespace mirvo {

// No such motor, no on/off word, a refusal.
inline constexpr int no_value = -9999;

// The number of faults in the form of a number.
int num_check(std::string_view text, bool integer);

// As much of the text as reads as a number; 0 if none does. An integer never wraps round.
double leading_real(std::string_view text);
long leading_int(std::string_view text);

// Takes numbers between blanks off the front of `text`, and returns how many there were.
std::size_t take_numbers(std::string_view& text, std::span<double> numbers);

// Cut towards zero; none when that does not fit 16 bits.
std::optional<std::int16_t> to_int16(double value);

// A malformed number aborts the command, at the prompt, in a list, in a command file and in a
// start-up script alike: no part of it may be taken for what was meant. A number too large is
// refused everywhere.
double get_real(std::string_view text);
std::int16_t get_int(std::string_view text);
// The leading part, with no test of the form.
std::int16_t plain_int(std::string_view text);
// An answer to a question, as a whole number. A malformed one is reported and gives none, so that
// the question is asked again: the lines behind an answer are answers too, and giving the command
// up would run them as commands.
std::optional<long> answer_int(std::string_view text);
std::optional<double> answer_real(std::string_view text);

// Reports a number that cannot be used, and gives the command up.
[[noreturn]] void refuse_number(std::string_view text);
// The same for a number that is well formed, but beyond what its place holds.
[[noreturn]] void refuse_out_of_range(std::string_view text, double lowest, double highest);

// A number, 1 for "on" and "yes", 0 for "off" and "no", or `no_value`.
std::int16_t get_bool(std::string_view text);

// A word of the command; one that is absent reads as 0.
double real_word(int word);
std::int16_t int_word(int word);

template <std::size_t N>
std::array<double, N> real_words(int first) {
    std::array<double, N> values{};
    for (double& value : values) value = real_word(first++);
    return values;
}

// The text from its first digit or "(" on.
std::string_view first_digit(std::string_view text);

}  // namespace mirvo
