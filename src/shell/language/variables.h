// The tables that bind the names of variables to their storage.
#pragma once

#include <cstdint>

#include "shell/text.h"

namespace mirvo {

// Settings have changed since the saved state was last written.
inline bool modified = false;

// A service routine is called before the store, when it may change the value or refuse it with
// `no_value`, and again after it. For a reflection column the code is the element's number:
// negative to turn the stored value into the shown one, positive for the other way.
inline constexpr int before_store = 0;
inline constexpr int after_store = 1;

template <class T>
int no_svc(T& /*value*/, int /*code*/) {
    return 0;
}

template <class T>
struct var_desc {
    const char* name;
    T* value;  // for a reflection column, its first element
    int (*svc)(T& value, int code) = no_svc<T>;
};

struct StringVariable {
    const char* name;
    TextBuffer buffer;
    // The name of a file or a program, which is taken whole or not at all.
    bool names_file = false;
};

struct ProtectedName {
    const char* name;
};

inline constexpr int nivars = 28;
inline constexpr int ndvars = 3;
inline constexpr int nlvars = 18;
inline constexpr int nrvars = 7;
inline constexpr int nsvars = 14;
inline constexpr int nprohib = 6;

// The rows are searched, shown and saved in their order.
extern const std::array<var_desc<std::int16_t>, nivars> ivars;
extern const std::array<var_desc<double>, ndvars> dvars;
// An assignment to one of these, or to a reflection, recomputes the orientation matrix.
extern const std::array<var_desc<double>, nlvars> lvars;
extern const std::array<var_desc<double>, nrvars> rvars;
extern const std::array<StringVariable, nsvars> svars;
// The strings that a restart leaves as they are.
extern const std::array<ProtectedName, nprohib> prohib;

}  // namespace mirvo
