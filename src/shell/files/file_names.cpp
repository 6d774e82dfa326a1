// Refuses the names that would not be kept whole.
#include "shell/files/file_names.h"

#include "shell/console/print.h"
#include "shell/language/scan_list.h"
#include "shell/startup/state.h"

namespace mirvo {

bool name_fits(std::string_view name, std::size_t capacity) {
    if (name.size() <= capacity) return true;
    const int length = static_cast<int>(name.size());
    // What a start-up script prints is mostly thrown away, and this must be seen.
    if (init_load) {
        eprint(name_refused, capacity, length, name.data());
    } else {
        refuse(name_refused, capacity, length, name.data());
    }
    return false;
}

}  // namespace mirvo
