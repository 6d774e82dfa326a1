// Takes the numbers of a cycle from the line, or asks for them.
#include "hardware/manual_cycles.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "hardware/camac.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/language/numbers.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// N and A; then F, or for a write the value and F.
using Numbers = std::array<double, 4>;

// A cycle with numbers that nobody gave could reach any module, so none is run then.
std::optional<Numbers> take(std::size_t count, void (*ask)()) {
    // The last slot starts as the write function, so a four-number cycle may leave F out: `cwrite
    // 5 0 100` becomes {5, 0, 100, write}. A three-number cycle never looks at that slot.
    Numbers numbers = {0, 0, 0, function_code::write};
    // The third word decides between the line and the prompt. With only one or two words on the
    // line, these are passed over and the whole set is asked for.
    if (has_word(3)) {
        for (int i = 0; i < static_cast<int>(count); ++i) {
            // A word that is absent keeps the slot's starting value, and it is this that preserves
            // the default F.
            if (has_word(i + 1)) numbers[i] = static_cast<double>(leading_int(args[i + 1]));
        }
        return numbers;
    }
    if (read_input_numbers(std::span(numbers).first(count), ask)) return numbers;
    stdout_print("\a%zu numbers are needed\n", count);
    return std::nullopt;
}

// The range is tested while the number is still a double, because converting a double that the
// integer type cannot hold is undefined. For N, 40000 exceeds 32767 and is refused. A fraction is
// cut off toward zero, so 2.7 becomes 2.
template <class Integer>
Integer narrow(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (number < Limits::min() || number > Limits::max())
        refuse_out_of_range(Name::format("%.15g", number), Limits::min(), Limits::max());
    return static_cast<Integer>(number);
}

// N and A have fixed slots, but F does not: it is in slot 2 for `cset` and `cread`, and in slot 3
// for `cwrite`, whose slot 2 holds the value.
Naf naf_of(const Numbers& numbers, int function_at) {
    return {.n = narrow<std::int16_t>(numbers[0]),
            .f = narrow<std::int16_t>(numbers[function_at]),
            .a = narrow<std::int16_t>(numbers[1])};
}

// Both forms show the same 32 bits, the decimal one signed and the octal one not: -1 appears as
// 37777777777.
void show_transfer(const char* name, Naf naf, bool q, std::int32_t value) {
    stdout_print("%s:  F=%d, N=%d, A= %d, Q= %d, val=%d (dec), %o (octal)\n", name, naf.f, naf.n,
                 naf.a, q ? 1 : 0, value, value);
}

void ask_cset() { stdout_print("CSET: Enter  N, A, F:  "); }
void ask_cread() { stdout_print("CREAD: Enter  N, A, F:  "); }
void ask_cwrite() { stdout_print("CWRITE: Enter N, A, value, F:  "); }

}  // namespace

void cset() {
    const auto numbers = take(3, ask_cset);
    stop_if_passing();
    if (!numbers) return;
    const Naf naf = naf_of(*numbers, 2);
    const bool q = Camset(naf);
    stdout_print("CSET: F=%d, N=%d, A= %d, Q=%d\n", naf.f, naf.n, naf.a, q ? 1 : 0);
}

void cread() {
    const auto numbers = take(3, ask_cread);
    stop_if_passing();
    if (!numbers) return;
    const Naf naf = naf_of(*numbers, 2);
    std::uint32_t value = 0;
    const bool q = Camread(naf, value);
    show_transfer("CREAD", naf, q, static_cast<std::int32_t>(value));
}

void cwrite() {
    const auto numbers = take(4, ask_cwrite);
    stop_if_passing();
    if (!numbers) return;
    const Naf naf = naf_of(*numbers, 3);
    // The value and the address are both narrowed before the cycle runs, as `Camwrite` is called
    // only while the arguments of the next line are evaluated.
    const auto value = narrow<std::int32_t>((*numbers)[2]);
    show_transfer("CWRITE", naf, Camwrite(naf, value), value);
}

}  // namespace mirvo
