// The drives c: and d:, and how the PC's file names become names of the host.
#pragma once

#include <string>
#include <string_view>

#include "platform/settings.h"

namespace mirvo::platform {

// Puts the drives in place, and lays c: down when it is not there yet. Throws a Fault on failure.
void mount_drives(const Settings& settings);

const Settings& mounted();

// The host's name for a file, or "" for one that must not be reached.
std::string host_path(std::string_view name);

struct DiskSpace {
    int clusters;
    int sectors_per_cluster;
    int bytes_per_sector;
};

// The free space of drive c:, each factor within 16 bits.
DiskSpace free_space();

}  // namespace mirvo::platform
