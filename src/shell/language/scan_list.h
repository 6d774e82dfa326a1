// Scan lists. A list runs twice: first its motion is only checked, and then everything is done.
#pragma once

#include <cstdint>

#include "shell/parameters/motor_table.h"

namespace mirvo {

enum class Pass {
    execution,
    checking,
    error,  // what is left is only checked, and the list ends as aborted
};

inline Pass check_mode = Pass::execution;
// A list is running: its entries are the only new lines.
inline bool exec_on = false;
// There is a list that `co` may continue.
inline bool list_held = false;

// Nothing moves, nothing is counted, and only the first rows of the command table run: in a list's
// checks and error state, and in a command file after one of its scans failed. A command that only
// takes its answers only checks as well.
bool only_checking();
// The same, but for a command that only takes its answers.
bool checks_under_way();

// For a command that does not run, and only takes its answers, or a list of them: its moves are
// checked from where the motors were last seen, unless checks are under way, and it leaves the
// checked positions, the zone angles and the number of points as they were.
class PassingChecks {
public:
    PassingChecks();
    PassingChecks(const PassingChecks&) = delete;
    PassingChecks& operator=(const PassingChecks&) = delete;
    ~PassingChecks();

    // For the next pass of a list: back to where the checks began.
    void begin_again() const;

private:
    angle_set checked_;
    angle_set start_;
    double zone_phi_;
    double zone_chi_;
    std::int16_t points_;
};

// The error state of the list that runs; without one, the failure of the command file that is
// being read, or else the error state of the rest of the typed line. A start-up replay has none: it
// says on the error stream where it failed, and makes the settings behind it.
void enter_error_state();
// The running command failed: the error state, if a list is running.
void fail_list();
// The same, or the failure of the command file that is being read.
void fail_list_or_file();
// A scan, find-peak, line-up or list of the command file being read failed or was cut short. The
// rest of that file is only checked, for it would drive from wherever that left the motors. It
// holds until the file ends or hands over to what a line of it named, whatever is given up
// meanwhile; neither the prompt nor a list begun there, nor another file, ever sees it. A start-up
// script has no such failure.
void fail_command_file();
// The command file has been read, given up for the console, or left for what a line named.
void end_command_file();
// Prints why a command is not carried out, and fails a list that is running.
[[gnu::format(printf, 1, 2)]] void refuse(const char* format, ...);
// The same for a refusal that leaves a running list as it is.
[[gnu::format(printf, 1, 2)]] void decline(const char* format, ...);
// Ends the checks of a list or of a typed line. A command file that has failed is still only
// checked; once nothing is, the zone angles are those from before the checks.
void stop_checking();

void sc_cmd();
void co();

// Makes a list of the line, from the running command on, and starts it.
void sc_one();
// Lets a scan in a command file start afresh.
void sc_reset();

// The number of the stored scan that is running; 0 for any other line.
int current_entry();
// Whether the command comes from an entry of the list, and not from the line that started it.
bool running_an_entry();

// For the interpreter: puts the next entry into the line, or ends a pass and returns false.
bool list_step();
// For the interpreter: false for a command that was finished before the list was interrupted.
bool begin_list_command();

// Stops the list with its place kept for `co`, or for good.
void hold_list();
void drop_list();

}  // namespace mirvo
