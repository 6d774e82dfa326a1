// A real program in a child process, and the line on which one talks to it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "rig/home.h"

namespace mirvo::test {

// What the operator types into and reads from. Every wait gives up after a minute, and throws.
class Wire {
public:
    enum class Kind { socket, terminal };

    explicit Wire(Kind kind);
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire();

    int far_end() const { return far_; }
    std::string device() const;

    void type(const std::string& keys);
    // Reads up to the next `text`, and returns all since the last wait.
    std::string await(const std::string& text);
    // Keeps reading meanwhile, so that the program is never held up.
    void await(const std::function<bool()>& condition);
    const std::string& heard() const { return heard_; }

    void end_input() const;
    void hang_up();

protected:
    void drain();

private:
    bool listen(int milliseconds);

    int near_ = -1;
    int far_ = -1;
    std::string heard_;
    std::size_t consumed_ = 0;
};

struct Launch {
    std::vector<std::string> words = {BIN_DIR "/mirvo"};
    // NAME=value. The environment is otherwise bare: the scratch home, and the virtual clock.
    std::vector<std::string> settings = {};
    Wire::Kind line = Wire::Kind::socket;
    long largest_file = -1;
};

// The error stream goes to the file "errors" in the home, or with a terminal or a limit on
// the size of files to the line.
class Process : public Wire {
public:
    explicit Process(const Home& home, const Launch& launch = {});
    ~Process();

    pid_t id() const { return id_; }
    void signal(int number) const;
    // The exit status, or minus the signal that killed it.
    int wait();

private:
    pid_t id_;
};

// With this in front, scans ask nothing, and their files begin with `first_run`.
inline const std::string no_questions = "enq = 0\n# = 101\n";
inline constexpr int first_run = 101;

struct Result {
    std::string out;
    std::string err;
    int status;
};

// Gives the program these lines, and then the end of its input.
Result run_with_input(const Home& home, const std::string& lines, const Launch& launch = {});

}  // namespace mirvo::test
