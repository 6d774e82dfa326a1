// File descriptors and mapped memory.
#include "platform/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/settings.h"
#include "platform/signals.h"

namespace mirvo::platform {

// Ties open files and shared memory maps to objects that release them when destroyed. A failed
// open leaves a negative number, which tests as false, and the Mapping factories turn that into a
// Fault with the reason from errno.
Descriptor::Descriptor(const char* path, int flags)
    : fd_(::open(path, flags | O_CLOEXEC | O_NOCTTY, 0666)) {}

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t write_all(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written >= 0) {
            done += written;
        } else if ((errno != EINTR && errno != EAGAIN) || shutdown_pending()) {
            // A real error ends the loop, as does a pending shutdown once a write is interrupted
            // or finds no room.
            break;
        } else {
            // Waits without a time limit until there is room, then writes the rest: with 60 of 100
            // bytes gone, the last 40.
            pollfd room{.fd = fd, .events = POLLOUT, .revents = 0};
            ::poll(&room, 1, -1);
        }
    }
    return done;
}

void throw_file_fault(std::string_view action, std::string_view path) {
    // The reason is fetched first, because building the message could change errno.
    const std::string reason = std::strerror(errno);
    throw Fault("cannot " + std::string(action) + " " + std::string(path) + ": " + reason);
}

Mapping Mapping::of_device(const char* path, std::size_t offset, std::size_t size) {
    return {path, Descriptor(path, O_RDWR | O_SYNC), offset, size};
}

Mapping Mapping::of_file(const char* path, std::size_t size) {
    const Descriptor file(path, O_RDWR | O_CREAT);
    // The blocks are claimed now: a store into a hole on a full disk would kill the program.
    if (file) errno = posix_fallocate(file.get(), 0, static_cast<off_t>(size));
    // posix_fallocate returns its error instead of setting errno; storing it lets this one test
    // cover a failed open too.
    if (errno != 0) throw_file_fault("write", path);
    return {path, file, 0, size};
}

Mapping::Mapping(const char* path, const Descriptor& file, std::size_t offset, std::size_t size) {
    if (!file) throw_file_fault("open", path);
    void* start = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file.get(),
                         static_cast<off_t>(offset));
    if (start == MAP_FAILED) throw_file_fault("map", path);
    // A mapping outlives its descriptor, so the factories can let theirs close.
    bytes_ = {static_cast<std::uint8_t*>(start), size};
}

Mapping::~Mapping() {
    if (!bytes_.empty()) ::munmap(bytes_.data(), bytes_.size());
}

}  // namespace mirvo::platform
