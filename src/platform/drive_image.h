// The files of a first start. The build makes this table from the folder drive/.
#pragma once

#include <span>
#include <string_view>

namespace mirvo::platform {

struct DriveFile {
    std::string_view name;  // below c:
    bool simulator_only;
    std::string_view content;
};

extern const std::span<const DriveFile> drive_image;

}  // namespace mirvo::platform
