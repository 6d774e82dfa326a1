// Checks and converts numbers.
#include "shell/language/numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "shell/console/print.h"
#include "shell/language/abort.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// The length of the decimal number at the front; 0 if there is none. The library's own reader would
// also take "nan", "inf" and hexadecimal.
std::size_t real_length(std::string_view text) {
    const std::string_view digits = skip_sign(text);
    std::string_view rest = skip_digits(digits);
    const bool point = rest.starts_with('.');
    if (point) rest = skip_digits(rest.substr(1));
    // Counts the characters taken after the sign. With a point there must be more than one, so "."
    // and "-" give 0, while "-.5" gives 3.
    if (digits.size() - rest.size() == (point ? 1U : 0U)) return 0;
    if (to_lower(front_of(rest)) == 'e') {
        const std::string_view exponent = skip_sign(rest.substr(1));
        // An "e" belongs to the number only if a digit follows its optional sign: "2e-3" has
        // length 4, but "2e" has length 1.
        if (is_digit(front_of(exponent))) rest = skip_digits(exponent);
    }
    return text.size() - rest.size();
}

bool malformed(std::string_view text, bool integer) { return num_check(text, integer) != 0; }

void check_format(std::string_view text, bool integer) {
    if (malformed(text, integer)) refuse_number(text);
}

// Returns the empty optional itself, so that answer_int and answer_real can report and return in
// one statement.
std::nullopt_t refuse_answer(std::string_view text) {
    dprint(To::console, "FORMAT? %s\n", NumberText(text).c_str());
    return std::nullopt;
}

}  // namespace

// Empty text has no faults, which is why get_real and get_int read an absent word as 0 instead of
// giving the command up.
int num_check(std::string_view text, bool integer) {
    text = skip_sign(text);
    const std::size_t exponent_at = text.find_first_of("eE");
    int faults = 0;
    int point_cost = integer ? 1 : 0;
    for (const char character : text.substr(0, exponent_at)) {
        if (character == '.') {
            // The cost grows with each point. For a real the first is free and the second costs 1,
            // so "1.2" has no fault and "1.2.3" has one; for an integer the first already costs 1.
            faults += point_cost++;
        } else if (!is_digit(character)) {
            ++faults;
        }
    }
    if (exponent_at == std::string_view::npos) return faults;
    const std::string_view exponent = text.substr(exponent_at + 1);
    const std::string_view digits = skip_sign(exponent);
    faults += static_cast<int>(digits.size() - std::ranges::count_if(digits, is_digit));
    // An integer may have no exponent at all, so "1e3" has one fault there and none as a real.
    return faults + (integer ? 1 : 0) + (exponent.empty() ? 1 : 0);
}

// strtod gets only the part that real_length measured. An exponent too large still gives infinity,
// so callers must test the result with isfinite.
double leading_real(std::string_view text) {
    text = skip_blanks(text);
    return std::strtod(NumberText(text.substr(0, real_length(text))).c_str(), nullptr);
}

// strtol stops at the largest or smallest long on overflow, and the range tests of the callers
// rely on that.
long leading_int(std::string_view text) {
    return std::strtol(NumberText(text).c_str(), nullptr, 10);
}

// Stops at the first word that is no finite number and leaves `text` there: "1 2 x" gives 2 with
// "x" left. Only the first `count` places of `numbers` are written.
std::size_t take_numbers(std::string_view& text, std::span<double> numbers) {
    std::size_t count = 0;
    for (text = skip_blanks(text); count < numbers.size(); ++count) {
        const std::size_t length = real_length(text);
        const double value = leading_real(text);
        if (length == 0 || !std::isfinite(value)) break;
        numbers[count] = value;
        text = skip_blanks(text.substr(length));
    }
    return count;
}

std::optional<std::int16_t> to_int16(double value) {
    using Limits = std::numeric_limits<std::int16_t>;
    // The limits are one wider on each side because the cast cuts towards zero: 32767.9 fits as
    // 32767, while 32768 does not. NaN fails both comparisons and gives none.
    if (value > Limits::min() - 1 && value < Limits::max() + 1)
        return static_cast<std::int16_t>(value);
    return std::nullopt;
}

// Neither message ends its line: the abort routine's report begins with a line end.
void refuse_number(std::string_view text) {
    // decline notes the refusal and prints before abandon leaves the command, so nothing after a
    // call of this function runs.
    decline("FORMAT? %s", NumberText(text).c_str());
    abandon();
}

void refuse_out_of_range(std::string_view text, double lowest, double highest) {
    decline("\a%s: the value must lie between %.0f and %.0f", NumberText(text).c_str(), lowest,
            highest);
    abandon();
}

double get_real(std::string_view text) {
    check_format(text, false);
    const double value = leading_real(text);
    // A well-formed number can still be too large for a double, as "1e999" is, and the format
    // check does not see that.
    if (!std::isfinite(value)) refuse_number(text);
    return value;
}

// "12abc" gives 12, but 70000 gives the command up, since it does not fit 16 bits.
std::int16_t plain_int(std::string_view text) {
    using Limits = std::numeric_limits<std::int16_t>;
    const auto value = to_int16(static_cast<double>(leading_int(text)));
    if (!value) refuse_out_of_range(text, Limits::min(), Limits::max());
    return *value;
}

std::int16_t get_int(std::string_view text) {
    check_format(text, true);
    return plain_int(text);
}

// The result is not held to 16 bits; a caller that needs a narrower range must test it.
std::optional<long> answer_int(std::string_view text) {
    if (malformed(text, true)) return refuse_answer(text);
    return leading_int(text);
}

std::optional<double> answer_real(std::string_view text) {
    const double value = leading_real(text);
    if (malformed(text, false) || !std::isfinite(value)) return refuse_answer(text);
    return value;
}

// Only a leading digit or "-" makes the word a number, and a malformed one then aborts in get_int.
// Any other unknown word, "+1" included, gives `no_value` without a message.
std::int16_t get_bool(std::string_view text) {
    if (is_digit(front_of(text)) || text.starts_with('-')) return get_int(text);
    if (ncase_cmp(text, "on") == 0 || ncase_cmp(text, "yes") == 0) return 1;
    if (ncase_cmp(text, "off") == 0 || ncase_cmp(text, "no") == 0) return 0;
    return no_value;
}

double real_word(int word) { return get_real(args[word]); }

std::int16_t int_word(int word) { return get_int(args[word]); }

std::string_view first_digit(std::string_view text) {
    // find_first_of gives npos when nothing matches, and substr would throw on that; the min turns
    // it into an empty view at the end.
    return text.substr(std::min(text.find_first_of("0123456789("), text.size()));
}

}  // namespace mirvo
