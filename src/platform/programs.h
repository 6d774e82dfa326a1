// Other programs, which run on the console while this one waits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirvo::platform {

// A program and its arguments. No shell ever sees them.
class Command {
public:
    // The name may bring options of its own, separated by blanks.
    explicit Command(std::string_view program);

    // The one way to the shell: it runs the line, or with an empty line talks to the operator.
    static Command shell(std::string_view line);

    // An argument as it stands; an empty one is left out.
    Command& word(std::string_view text);
    // The name of a file, which the program gets as the host knows it.
    Command& file(std::string_view name);

    // Looks the program up in c:\mirvo\bin and then on PATH. Ctrl-C reaches it and not us. If it
    // cannot be started, the error stream says so; its exit status is of no interest.
    void run() const;

private:
    bool named_ = false;
    std::vector<std::string> arguments_;
};

long process_id();

}  // namespace mirvo::platform
