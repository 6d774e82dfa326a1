// The standard calendar text, which the build tool mkdate uses too.
#include "shell/startup/date_text.h"

#include <array>

#include "platform/clock.h"

namespace mirvo {

const char* date_str() {
    static std::array<char, 32> text;
    const std::tm time = platform::local_time();
    std::strftime(text.data(), text.size(), "%a %b %e %H:%M:%S %Y", &time);
    return text.data();
}

}  // namespace mirvo
