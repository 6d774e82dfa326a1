// Drive letters, device names and the first start.
#include "platform/drives.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "platform/descriptor.h"
#include "platform/drive_image.h"

namespace mirvo::platform {
namespace {

namespace fs = std::filesystem;

// Turns drive and device names into host paths below a home directory, and fills that directory at
// the first start. mount_drives has to run first, since it stores the settings that path lookup
// and the disk figures read.
Settings current;

void write_file(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    const Descriptor file(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    if (!file || write_all(file.get(), content) != content.size()) {
        throw_file_fault("write", path.native());
    }
    // Files are created without execute permission, so scripts have it added here.
    if (content.starts_with("#!")) {
        fs::permissions(path,
                        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add);
    }
}

// Built aside and then renamed, so that a start that is cut short leaves no half-made drive.
void lay_down(const fs::path& drive) {
    // The process id keeps two simultaneous starts from sharing a draft: process 4711 builds
    // `c.new4711` beside `c`.
    const fs::path draft = drive.native() + ".new" + std::to_string(::getpid());
    fs::create_directories(draft / "data/r0");
    for (const DriveFile& file : drive_image) {
        if (current.simulated || !file.simulator_only) write_file(draft / file.name, file.content);
    }
    fs::rename(draft, drive);
}

bool inside_home(const fs::path& path) {
    // The test works on the text of the path: with home `/h`, `/h/c/../../x` becomes `/x`, whose
    // relative form begins with `..`, and is refused.
    const fs::path relative = path.lexically_normal().lexically_relative(current.home);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void mount_drives(const Settings& settings) {
    current = settings;
    try {
        if (fs::exists(current.home / "c")) return;
        // Made before `c`, whose presence alone marks the setup as done; if a start ends between
        // the two, the next one repeats both.
        fs::create_directories(current.home / "d/mirvo");
        lay_down(current.home / "c");
    } catch (const fs::filesystem_error& error) {
        throw Fault("cannot set up " + current.home.native() + ": " + error.code().message());
    }
}

const Settings& mounted() { return current; }

std::string host_path(std::string_view name) {
    if (name == "nul") return "/dev/null";
    if (name == "prn") return current.home / "printer.txt";
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    if (path.size() >= 2 && path[1] == ':') {
        const int drive = std::tolower(static_cast<unsigned char>(path[0]));
        if (drive == 'c' || drive == 'd') {
            // Both `C:\data` and `c:data` become `c/data` below home. For a bare `c:`, index 2
            // reads the string's terminator, which is allowed.
            const char* separator = path[2] == '/' ? "" : "/";
            path =
                current.home.native() + '/' + static_cast<char>(drive) + separator + path.substr(2);
        }
    }
    if (!current.confined) return path;
    // Joining an absolute path discards home, so `/etc/x` stays as it is and fails the test. A
    // refused name yields an empty path.
    const fs::path anchored = current.home / path;
    return inside_home(anchored) ? anchored.native() : "";
}

DiskSpace free_space() {
    constexpr std::uintmax_t largest = std::numeric_limits<std::int16_t>::max();
    std::error_code error;
    const fs::space_info space = fs::space(current.home / "c", error);
    DiskSpace disk{.clusters = 0, .sectors_per_cluster = 8, .bytes_per_sector = 512};
    std::uintmax_t clusters =
        error ? 0 : space.available / disk.sectors_per_cluster / disk.bytes_per_sector;
    // The count has to fit 16 signed bits, so it is halved while the cluster size doubles. With 1
    // GiB free, 262144 clusters of 8 sectors become 16384 of 128, the same total. Sectors per
    // cluster stop at 16384; after that the sector size grows. An odd count loses its remainder,
    // so the figure never exceeds what is free.
    for (; clusters > largest; clusters /= 2) {
        const bool more_sectors = 2U * disk.sectors_per_cluster <= largest;
        (more_sectors ? disk.sectors_per_cluster : disk.bytes_per_sector) *= 2;
    }
    disk.clusters = static_cast<int>(clusters);
    return disk;
}

}  // namespace mirvo::platform
