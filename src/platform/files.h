// Text files and directories, under the PC's names for them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace mirvo::platform {

inline constexpr std::string_view console_name = "con";
inline constexpr int end_of_file = -1;

class InputFile {
public:
    bool open(std::string_view name);
    bool is_open() const { return static_cast<bool>(file_); }
    void close() {
        file_ = {};
        put_back_ = end_of_file;
    }

    // The next character or `end_of_file`. CR LF reads as LF.
    int get();
    // The next `get` gives `character` again.
    void put_back(int character) { put_back_ = character; }
    bool failed() const { return failed_; }
    // A plain file ends; a device may go on for ever.
    bool is_plain() const { return plain_; }

private:
    int look_ahead();

    Descriptor file_;
    std::array<char, 4096> buffer_{};
    std::size_t next_ = 0;
    std::size_t size_ = 0;
    int put_back_ = end_of_file;
    bool failed_ = false;
    bool plain_ = false;
};

// Has no buffer: what `write` has taken is with the operating system.
class OutputFile {
public:
    enum class Mode { replace, append };

    bool open(std::string_view name, Mode mode);
    void close();
    bool is_open() const { return console_ || file_; }

    // Writes all of the text or, on a full disk, none of it.
    bool write(std::string_view text);

private:
    Descriptor file_;
    bool console_ = false;
};

// Collects a file's new content, which takes the place of the old one whole or not at all.
class Replacement {
public:
    void add_line(std::string_view text) { content_.append(text).push_back('\n'); }
    bool commit(std::string_view name) const;

private:
    std::string content_;
};

bool exists(std::string_view name);
bool can_read(std::string_view name);
bool can_write(std::string_view name);
bool is_directory(std::string_view name);
bool make_directory(std::string_view name);

// Why the last file operation failed.
const char* last_error();

}  // namespace mirvo::platform
