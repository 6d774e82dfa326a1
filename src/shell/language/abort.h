// The one way to give an operation up.
#pragma once

namespace mirvo {

// The jump back to the abort point, which is the interpreter's next turn.
struct AbortJump {};

// In a command file the abort routine returns. An operation that cannot go on after that ends with
// this, and the file continues with its next line.
struct OperationFailed {};

// The abort routine: stops the analyser and the motors, reports, and keeps a list's place for `co`.
// Throws an AbortJump, unless a command file is being read.
void cam_intr();

// The abort routine for a caller that cannot go on in any case. It is also what Ctrl-C does.
[[noreturn]] void abandon();

// Puts back what was changed only for the command that is running: an inhibit, a scanned variable.
void undo_passing_settings();

// An abort inside `step` ends that step and nothing more.
template <class Step>
void run_to_abort_point(Step step) {
    try {
        step();
    } catch (const AbortJump&) {
        // Everything has been stopped and reported.
    } catch (const OperationFailed&) {
        // Likewise.
    }
}

}  // namespace mirvo
