// Starts other programs and waits for them.
#include "platform/programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/console.h"
#include "platform/descriptor.h"
#include "platform/drives.h"
#include "platform/screen.h"
#include "platform/signals.h"
#include "platform/terminal.h"
#include "platform/window.h"

namespace mirvo::platform {
namespace {

// Set in our own environment, which is where the lookup reads PATH and what programs inherit.
void prepare_environment() {
    const std::string own_programs = host_path("c:\\mirvo\\bin") + ':';
    const char* inherited = std::getenv("PATH");
    const std::string path = inherited != nullptr ? inherited : "/usr/bin:/bin";
    if (!path.starts_with(own_programs)) ::setenv("PATH", (own_programs + path).c_str(), 1);
    ::setenv("MIRVO_HOME", mounted().home.c_str(), 1);
}

// Returns 0 or the number of the error.
int spawn(pid_t& child, std::vector<std::string> arguments, int output) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (terminal().interactive()) {
        posix_spawn_file_actions_adddup2(&actions, terminal().input(), STDIN_FILENO);
    } else {
        // Piped lines are meant for our prompt, and must not be eaten by another program.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(
        &actions, console_is_remote() ? terminal().output() : mounted().error, STDERR_FILENO);
    const int error =
        posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

void wait_for(pid_t child) {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        // We have to leave, and an editor would otherwise keep us from saving the state.
        if (shutdown_pending()) ::kill(child, SIGHUP);
    }
}

// Other programs cannot write on the screen, so in graphics mode their text goes through a file.
Descriptor make_transcript() {
    return Descriptor(screen.graphics() ? ::memfd_create("output", MFD_CLOEXEC) : -1);
}

void show_transcript(const Descriptor& transcript) {
    std::array<char, 4096> text{};
    ::lseek(transcript.get(), 0, SEEK_SET);
    for (ssize_t count = 0; (count = ::read(transcript.get(), text.data(), text.size())) > 0;) {
        write_console({text.data(), static_cast<std::size_t>(count)});
    }
}

void report(const std::string& program, const char* reason) {
    write_error("\aCannot run " + program + ": " + reason + '\n');
}

void run_arguments(const std::vector<std::string>& arguments) {
    if (mounted().confined) return report(arguments[0], "other programs are switched off");
    prepare_environment();
    window().service(screen);
    release_terminal();
    const bool was_interrupted = take_interrupt();
    pid_t child = 0;
    const Descriptor transcript = make_transcript();
    const int error = spawn(child, arguments, transcript ? transcript.get() : terminal().output());
    if (error == 0) wait_for(child);
    take_interrupt();
    if (was_interrupted) post_signal(Signal::interrupt);
    reclaim_terminal();
    if (transcript) show_transcript(transcript);
    if (error != 0) report(arguments[0], std::strerror(error));
}

}  // namespace

Command::Command(std::string_view program) {
    std::istringstream words{std::string(program)};
    for (std::string text; words >> text; named_ = true) word(named_ ? text : host_path(text));
}

Command& Command::word(std::string_view text) {
    if (!text.empty()) arguments_.emplace_back(text);
    return *this;
}

Command& Command::file(std::string_view name) {
    const std::string path = host_path(name);
    const bool looks_like_option = path.starts_with('-') || path.starts_with('+');
    return word(looks_like_option ? "./" + path : path);
}

void Command::run() const {
    if (!named_ || arguments_.empty()) return report("a program", "it has no name");
    run_arguments(arguments_);
}

Command Command::shell(std::string_view line) {
    if (!line.empty()) return Command("/bin/sh -c").word(line);
    const char* own = std::getenv("SHELL");
    return Command(own != nullptr && *own != '\0' ? own : "/bin/sh");
}

long process_id() { return ::getpid(); }

}  // namespace mirvo::platform
