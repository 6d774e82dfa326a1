// A guard that gives a variable another value until the end of the scope.
#pragma once

#include <type_traits>
#include <utility>

namespace mirvo {

template <class T>
class Override {
public:
    Override(T& variable, std::type_identity_t<T> value)
        : variable_(variable), usual_(std::exchange(variable, value)) {}
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override() { variable_ = usual_; }

private:
    T& variable_;
    T usual_;
};

}  // namespace mirvo
