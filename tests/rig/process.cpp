// Forking, pseudo-terminals and waiting.
#include "rig/process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace mirvo::test {
namespace {

// Runs a program in a child process, joined to the test by a pseudo-terminal or a socket pair, and
// collects what it prints. Wire opens both ends before Process forks, so parent and child share
// them. Waiting goes through await, which reads output between two looks at its condition and
// throws once this time has passed.
constexpr std::chrono::seconds patience{60};

void set_environment(const Home& home, std::vector<std::string> settings) {
    // The defaults go in front, so a setting of the launch with the same name is applied later and
    // wins.
    settings.insert(settings.begin(),
                    {"PATH=/usr/bin:/bin", "TERM=xterm", "MIRVO_CLOCK=virtual",
                     "HOME=" + home.path().native(), "MIRVO_HOME=" + home.path().native()});
    ::clearenv();
    for (const std::string& setting : settings) {
        const std::size_t equals = setting.find('=');
        ::setenv(setting.substr(0, equals).c_str(), &setting[equals + 1], 1);
    }
}

[[noreturn]] void become(const Home& home, Launch launch, int line) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::setsid();
    // An ignored signal would stay ignored across exec, and the program would then not notice a
    // hang-up.
    std::signal(SIGHUP, SIG_DFL);
    const bool terminal = launch.line == Wire::Kind::terminal;
    // This needs a session leader without a terminal, which setsid has just made of the child.
    if (terminal) ::ioctl(line, TIOCSCTTY, 0);
    const bool errors_on_line = terminal || launch.largest_file >= 0;
    ::dup2(line, STDIN_FILENO);
    ::dup2(line, STDOUT_FILENO);
    ::dup2(errors_on_line ? line : ::creat(home.path("errors").c_str(), 0600), STDERR_FILENO);
    // A largest_file of -1 turns into the highest rlim_t, which on Linux means no limit.
    const rlimit size{static_cast<rlim_t>(launch.largest_file), RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &size);
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    std::filesystem::current_path(home.path());
    set_environment(home, launch.settings);
    // The extra element stays null and ends the list for execvp.
    std::vector<char*> words(launch.words.size() + 1);
    for (std::size_t i = 0; i < launch.words.size(); ++i) words[i] = launch.words[i].data();
    ::execvp(words[0], words.data());
    ::_exit(127);
}

}  // namespace

Wire::Wire(Kind kind) {
    std::array<int, 2> ends{};
    const winsize size{24, 80, 0, 0};
    const int error = kind == Kind::terminal
                          ? ::openpty(&ends.front(), &ends.back(), nullptr, nullptr, &size)
                          : ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data());
    if (error != 0) throw std::runtime_error("no line to the program");
    // The copies made by dup2 lack this flag, so the program keeps only its three standard
    // streams. If it also held the near end, closing that end here would not hang up the line.
    for (const int end : ends) ::fcntl(end, F_SETFD, FD_CLOEXEC);
    near_ = ends[0];
    far_ = ends[1];
    ::fcntl(near_, F_SETFL, O_NONBLOCK);
}

Wire::~Wire() {
    hang_up();
    ::close(far_);
}

std::string Wire::device() const { return ::ttyname(far_); }

bool Wire::listen(int milliseconds) {
    pollfd request{near_, POLLIN, 0};
    std::array<char, 65536> bytes{};
    // A timeout, a closed line and a read error all come out as false.
    const ssize_t count =
        ::poll(&request, 1, milliseconds) > 0 ? ::read(near_, bytes.data(), bytes.size()) : 0;
    if (count > 0) heard_.append(bytes.data(), count);
    return count > 0;
}

void Wire::type(const std::string& keys) {
    std::string_view left = keys;
    await([&] {
        // A full line makes write fail at once, which counts as 0 bytes. await then reads output
        // before the next try, so the two sides can't block each other.
        left.remove_prefix(std::max<ssize_t>(::write(near_, left.data(), left.size()), 0));
        return left.empty();
    });
}

std::string Wire::await(const std::string& text) {
    std::size_t from = consumed_;
    std::size_t found = 0;
    await([&] {
        found = heard_.find(text, from);
        // Steps back by the length of the text, so that a match split over two reads is found.
        // With 10 bytes heard and a text of 4, the next search starts at 6. The max keeps the
        // subtraction from going below from.
        from = std::max(from + text.size(), heard_.size()) - text.size();
        return found != std::string::npos;
    });
    // The next call searches behind this match, so the same output is never matched twice.
    const std::size_t start = std::exchange(consumed_, found + text.size());
    return heard_.substr(start, consumed_ - start);
}

void Wire::await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(
                "waited in vain, after:\n" +
                heard_.substr(heard_.size() - std::min<std::size_t>(heard_.size(), 1500)));
        }
        listen(1);
    }
}

// Closes one direction only: the program sees the end of its input, and its output can still be
// read. This works on the socket pair, not on a terminal.
void Wire::end_input() const { ::shutdown(near_, SHUT_WR); }

// The -1 lets the destructor hang up again without closing a descriptor that has since been
// reused.
void Wire::hang_up() { ::close(std::exchange(near_, -1)); }

void Wire::drain() {
    while (listen(0)) {}
}

Process::Process(const Home& home, const Launch& launch) : Wire(launch.line), id_(::fork()) {
    if (id_ < 0) throw std::runtime_error("cannot fork");
    if (id_ == 0) become(home, launch, far_end());
}

Process::~Process() {
    // After wait the id is 0, and kill would then hit the test's own process group.
    if (id_ == 0) return;
    ::kill(-id_, SIGKILL);
    // The group doesn't exist until the child has called setsid, so the child is also killed by
    // its own id.
    signal(SIGKILL);
    ::waitpid(id_, nullptr, 0);
}

void Process::signal(int number) const {
    if (id_ > 0) ::kill(id_, number);
}

int Process::wait() {
    int status = 0;
    // Polling keeps the output flowing; a program stuck on a full line would never exit.
    await([&] { return ::waitpid(id_, &status, WNOHANG) == id_; });
    id_ = 0;
    // Picks up what was printed between the last read and the exit.
    drain();
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

Result run_with_input(const Home& home, const std::string& lines, const Launch& launch) {
    Process process(home, launch);
    process.type(lines);
    process.end_input();
    const int status = process.wait();
    // If the errors went to the line, there is no such file from this launch, and they are in
    // heard() instead.
    return {process.heard(), home.read("errors"), status};
}

}  // namespace mirvo::test
