// An open file descriptor that closes itself, and memory mapped from one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace mirvo::platform {

class Descriptor {
public:
    constexpr Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    // Opens a host file. Programs that are started later do not inherit it.
    Descriptor(const char* path, int flags);
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor();

    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }

private:
    int fd_ = -1;
};

// Returns the number of bytes written; errno says why when that is not all of them.
std::size_t write_all(int fd, std::string_view text);

// What is stored in these bytes is in the file at once, even if the program is then killed.
class Mapping {
public:
    // Both throw a Fault when the file cannot be mapped.
    static Mapping of_device(const char* path, std::size_t offset, std::size_t size);
    // A file that is missing or too short is filled up with zeros.
    static Mapping of_file(const char* path, std::size_t size);

    Mapping(Mapping&& other) noexcept : bytes_(std::exchange(other.bytes_, {})) {}
    Mapping& operator=(Mapping&&) = delete;
    ~Mapping();

    std::span<std::uint8_t> bytes() const { return bytes_; }

private:
    Mapping(const char* path, const Descriptor& file, std::size_t offset, std::size_t size);

    std::span<std::uint8_t> bytes_;
};

// Throws a Fault that names what could not be done to `path`, and the reason in errno.
[[noreturn]] void throw_file_fault(std::string_view action, std::string_view path);

}  // namespace mirvo::platform
