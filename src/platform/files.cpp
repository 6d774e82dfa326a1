// Reading, writing and replacing files.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/console.h"
#include "platform/drives.h"

namespace mirvo::platform {
namespace {

namespace fs = std::filesystem;

fs::file_status status_of(std::string_view name) {
    std::error_code ignored;
    return fs::status(host_path(name), ignored);
}

bool replace_file(const fs::path& target, const fs::file_status& old, std::string_view content) {
    const std::string draft = target.native() + ".new~";
    ::unlink(draft.c_str());
    const Descriptor file(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL);
    if (!file) return false;
    if (fs::exists(old)) ::fchmod(file.get(), static_cast<mode_t>(old.permissions()));
    const bool done = write_all(file.get(), content) == content.size() &&
                      ::fsync(file.get()) == 0 && ::rename(draft.c_str(), target.c_str()) == 0;
    if (!done) ::unlink(draft.c_str());
    return done;
}

}  // namespace

bool InputFile::open(std::string_view name) {
    next_ = size_ = 0;
    put_back_ = end_of_file;
    failed_ = false;
    file_ = is_directory(name) ? Descriptor() : Descriptor(host_path(name).c_str(), O_RDONLY);
    struct stat status {};
    plain_ = file_ && ::fstat(file_.get(), &status) == 0 && S_ISREG(status.st_mode);
    return static_cast<bool>(file_);
}

int InputFile::look_ahead() {
    if (!file_) return end_of_file;
    if (next_ == size_) {
        const ssize_t count = ::read(file_.get(), buffer_.data(), buffer_.size());
        if (count < 0) failed_ = true;
        if (count <= 0) return end_of_file;
        next_ = 0;
        size_ = count;
    }
    return static_cast<unsigned char>(buffer_[next_]);
}

int InputFile::get() {
    if (put_back_ != end_of_file) return std::exchange(put_back_, end_of_file);
    const int character = look_ahead();
    if (character == end_of_file) return end_of_file;
    ++next_;
    if (character != '\r' || look_ahead() != '\n') return character;
    ++next_;
    return '\n';
}

bool OutputFile::open(std::string_view name, Mode mode) {
    close();
    console_ = name == console_name;
    if (console_) return true;
    // Paper that has been printed on stays printed on.
    const int emptying = mode == Mode::replace && name != "prn" ? O_TRUNC : 0;
    file_ = Descriptor(host_path(name).c_str(), O_WRONLY | O_CREAT | O_APPEND | emptying);
    return is_open();
}

void OutputFile::close() {
    file_ = {};
    console_ = false;
}

bool OutputFile::write(std::string_view text) {
    if (console_) {
        write_console(text);
        return true;
    }
    const std::size_t written = write_all(file_.get(), text);
    if (written == text.size()) return true;
    // A line that is cut short could read as other numbers.
    const int reason = errno;
    const off_t start = ::lseek(file_.get(), 0, SEEK_CUR) - static_cast<off_t>(written);
    if (written == 0 || ::ftruncate(file_.get(), start) == 0) errno = reason;
    return false;
}

bool Replacement::commit(std::string_view name) const {
    const fs::file_status old = status_of(name);
    if (name == console_name || fs::is_other(old)) {
        OutputFile device;
        return device.open(name, OutputFile::Mode::append) && device.write(content_);
    }
    if (fs::exists(old) && !can_write(name)) return false;
    // Through a symbolic link, the file it leads to is replaced and the link stays.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(host_path(name), error);
    return !error && !target.empty() && replace_file(target, old, content_);
}

bool exists(std::string_view name) { return fs::exists(status_of(name)); }

bool can_read(std::string_view name) {
    return !is_directory(name) && ::access(host_path(name).c_str(), R_OK) == 0;
}

bool can_write(std::string_view name) {
    return !is_directory(name) && ::access(host_path(name).c_str(), W_OK) == 0;
}

bool is_directory(std::string_view name) { return fs::is_directory(status_of(name)); }

bool make_directory(std::string_view name) { return ::mkdir(host_path(name).c_str(), 0777) == 0; }

const char* last_error() { return std::strerror(errno); }

}  // namespace mirvo::platform
