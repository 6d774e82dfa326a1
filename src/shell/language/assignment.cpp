// Finds a variable, works out the new value and stores it.
#include "shell/language/assignment.h"

#include <cmath>

#include "geometry/orientation.h"
#include "geometry/reflections.h"
#include "shell/console/standard_streams.h"
#include "shell/files/file_names.h"
#include "shell/language/abort.h"
#include "shell/language/interpreter.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/language/words.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

// The line of a start-up script that last stored the text of each string variable.
std::array<InputPlace, nsvars> replayed_at{};

// One entry of a reflection column. `number` counts from 1, so entry 1 lies at value[0]. The sign
// passed to the column's svc tells the direction: negative for a value read out to be shown,
// positive for one about to be stored.
struct Element {
    const var_desc<double>* column;
    int number;

    double& stored() const { return column->value[number - 1]; }
    double shown() const {
        double value = stored();
        column->svc(value, -number);
        return value;
    }
};

// Accepts a one-character column name followed directly by a number from 1 to max_reflections. The
// size is tested first because name[1] is read next.
std::optional<Element> find_element(std::string_view name) {
    if (name.size() < 2 || !is_digit(name[1])) return std::nullopt;
    const auto* column = find_row(rvars, name.substr(0, 1));
    const long number = leading_int(first_digit(name));
    if (column == nullptr || number < 1 || number > max_reflections) return std::nullopt;
    return Element{column, static_cast<int>(number)};
}

// Text that begins like a number is read as one; otherwise the tables are searched in this order,
// and the words for flags come last, so a variable hides a flag of the same name. Text that is
// none of these gives up the whole assignment, as abandon does not return.
double get_val(std::string_view text) {
    if (is_digit(front_of(text)) || text.starts_with('-') || text.starts_with('.'))
        return get_real(text);
    if (const auto* row = find_row(ivars, text)) return *row->value;
    if (const auto* row = find_row(dvars, text)) return *row->value;
    if (const auto* row = find_row(lvars, text)) return *row->value;
    if (const auto element = find_element(text)) return element->shown();
    if (const int flag = get_bool(text); flag != no_value) return flag;
    decline("\nGET_VAL ERROR\n\a");
    abandon();
}

// The right-hand side, still as text: "a = b + 2" gives v = "b", op = "+" and incr = "2". An empty
// v asks only for the present value.
struct Expression {
    NumberText v;
    Line op;
    Line incr;
};

// Not finite when there is no result.
double calculate(const Expression& e) {
    if (e.op.size() > 1) {
        decline("\nEVAL ERROR: math op = %s\n\a", e.op.c_str());
        // In a command file cam_intr can return, and then the NAN makes eval abandon the
        // assignment; elsewhere it throws.
        cam_intr();
        return NAN;
    }
    if (e.incr.empty()) {
        decline("\nEVAL ERROR: no arg for math op.\n\a");
        cam_intr();
        return NAN;
    }
    if (e.op == "/") {
        const double divisor = get_val(e.incr);
        // A zero divisor has to give NAN here, which eval turns into an error before anything is
        // stored.
        return divisor == 0.0 ? NAN : get_val(e.v) / divisor;
    }
    if (e.op != "+" && e.op != "-" && e.op != "*") return NAN;
    const double left = get_val(e.v);
    const double right = get_val(e.incr);
    if (e.op == "*") return left * right;
    return e.op == "+" ? left + right : left - right;
}

// Without a result the assignment is given up, so that a command file does not store a made-up one.
double eval(const Expression& e) {
    if (debug != 0) {
        dprint(To::console, "\nEVAL: v=%s, op=%s, incr=%s\n", e.v.c_str(), e.op.c_str(),
               e.incr.c_str());
        dprint(To::console, "\nstrlen(v)=%zu, strlen(op)=%zu, strlen(incr)=%zu\n", e.v.size(),
               e.op.size(), e.incr.size());
    }
    const double value = e.op.empty() ? get_val(e.v) : calculate(e);
    // This also catches an overflow, such as the product of two very large values, and not only
    // the NAN from calculate.
    if (std::isfinite(value)) return value;
    decline("\nEVAL ERROR: val=%s, op=%s, incr=%s\n\a", e.v.c_str(), e.op.c_str(), e.incr.c_str());
    abandon();
}

// Ends the echo of a variable that is only shown.
bool only_shown(const Expression& e) {
    if (e.v.empty()) dprint(echo_to, "\n");
    return e.v.empty();
}

// `old` is set before anything can fail, so the caller has the former value after a mere display
// or a refusal too. The variable changes only once the range check and the row's svc have both let
// the candidate through.
int assign_integer(const var_desc<std::int16_t>& row, const char* name, const Expression& e,
                   double& old) {
    dprint(echo_to, "%s = %d", name, *row.value);
    old = *row.value;
    if (only_shown(e)) return integer_variable;
    // 40000, for example, does not fit 16 bits: the candidate stays empty, the message appears and
    // the variable keeps its value.
    std::optional<std::int16_t> candidate = to_int16(eval(e));
    if (!candidate) dprint(To::console, "\a: the value must lie between -32768 and 32767\n");
    // The empty candidate is tested first, since svc is handed its content.
    if (!candidate || row.svc(*candidate, before_store) == no_value) return no_value;
    *row.value = *candidate;
    dprint(echo_to, ", %s set to %d\n", name, *row.value);
    modified = true;
    // The second call to svc comes when the new value is already in the variable, so that whatever
    // it does can rely on it.
    row.svc(*candidate, after_store);
    return integer_variable;
}

// Serves both dvars and lvars; `kind` tells them apart and is also the result on success.
int assign_double(const var_desc<double>& row, int kind, const char* name, const Expression& e,
                  double& old) {
    dprint(echo_to, "%s = %f", name, *row.value);
    old = *row.value;
    if (only_shown(e)) return kind;
    double candidate = eval(e);
    if (row.svc(candidate, before_store) == no_value) return no_value;
    *row.value = candidate;
    modified = true;
    // Lattice values enter into the orientation, so the change is announced after the store and
    // before svc is called again.
    if (kind == lattice_variable) orientation_changed();
    dprint(echo_to, ", %s set to %f\n", name, *row.value);
    row.svc(candidate, after_store);
    return kind;
}

// A string has no number to hand back, so `old` receives the length of its former text. Only a
// replayed start-up script can change the text; anywhere else a value is refused and a bare name
// just shows it.
int assign_string(const StringVariable& row, const char* name, const Expression& e, double& old) {
    dprint(echo_to, "%s = %s\n", name, row.buffer.data());
    old = static_cast<double>(std::string_view(row.buffer.data()).size());
    if (init_load && is_assignment()) {
        // The text is taken from the raw line, not from e.v, because it may hold blanks and
        // semicolons: "s = a;;b; c" stores "a;b" and leaves c as the next command.
        const Line text = take_assigned_text();
        if (row.names_file && !name_fits(text, row.buffer.size() - 1)) return no_value;
        // Here an empty text is a value like any other, or the saved state could not bring it back.
        store(row.buffer, text);
        // The index is the row's distance from the start of svars, so `row` must refer into that
        // table and not to a copy.
        replayed_at[&row - svars.data()] = input_place();
        modified = true;
        dprint(echo_to, "%s set to %s\n", row.name, row.buffer.data());
    } else if (!e.v.empty()) {
        dprint(echo_to, "Cannot change string value with \"name=value\" syntax\n");
        return no_value;
    }
    return string_variable;
}

int assign_element(const Element& element, const char* name, const Expression& e, double& old) {
    old = element.shown();
    dprint(echo_to, "%s = %f", name, old);
    if (only_shown(e)) return reflection_variable;
    double value = eval(e);
    dprint(echo_to, ", %s set to %f\n", name, value);
    // The echo above shows the value as it was given; svc gets it with the positive number before
    // it goes into the column.
    element.column->svc(value, element.number);
    element.stored() = value;
    orientation_changed();
    return reflection_variable;
}

}  // namespace

// The tables are searched in this order and the first match decides; a reflection entry is tried
// last, so a variable with a name such as "x1" would win over entry 1 of column x. During a
// restart the names in prohib are turned away before any table is searched.
int assign(const Line& name, std::string_view v, std::string_view op, std::string_view incr,
           double& old) {
    if (restarting && find_row(prohib, name) != nullptr) return protected_variable;
    const Expression e{v, op, incr};
    const char* typed = name.c_str();
    if (const auto* row = find_row(ivars, name)) return assign_integer(*row, typed, e, old);
    if (const auto* row = find_row(dvars, name))
        return assign_double(*row, double_variable, typed, e, old);
    if (const auto* row = find_row(lvars, name))
        return assign_double(*row, lattice_variable, typed, e, old);
    if (const auto* row = find_row(svars, name)) return assign_string(*row, typed, e, old);
    if (const auto element = find_element(name)) return assign_element(*element, typed, e, old);
    dprint(To::console, "Unknown Variable: %s\n", typed);
    return no_variable;
}

// An unknown name gives the same empty place as a string that no script has set.
InputPlace replayed_place(std::string_view name) {
    const StringVariable* row = find_row(svars, name);
    return row == nullptr ? InputPlace{} : replayed_at[row - svars.data()];
}

}  // namespace mirvo
