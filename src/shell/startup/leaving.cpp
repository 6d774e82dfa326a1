// Leaves with the motors at rest and the state saved.
#include "shell/startup/leaving.h"

#include "hardware/e500.h"
#include "platform/console.h"
#include "platform/signals.h"
#include "shell/console/divert.h"
#include "shell/console/line_editor.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/saved_state.h"
#include "shell/language/abort.h"
#include "shell/language/interpreter.h"
#include "shell/language/scan_list.h"
#include "shell/language/variables.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

void save_everything() {
    modified = true;
    save_cmd();
}

// Whatever goes wrong with one step of leaving, the next is still taken.
void attempt(void (*step)()) {
    try {
        run_to_abort_point(step);
    } catch (const platform::Shutdown&) {
        eprint("\nInterrupted while leaving\n");
    } catch (const std::exception& error) {
        eprint("\n\amirvo: %s\n", error.what());
    }
}

// A replay never leaves, and a remote terminal may not.
bool asks_to_leave() { return !init_load && !diverted; }

}  // namespace

void end() {
    if (diverted && !init_load) {
        return dprint(To::console, "\aCannot end MIRVO from remote terminal\n");
    }
    const bool asks = asks_to_leave();
    if (asks) {
        dprint(To::console, "END: Enter <cr> to end MIRVO\n");
        ask_yes();
    }
    stop_if_passing();
    if (asks) {
        save_everything();
        leave = true;
    }
    dprint(To::console, "Good Bye\n\n");
    end_call();
}

void leave_in_order(bool save_state) {
    attempt(stop_running_motors);
    if (!save_state) return;
    platform::set_text_mode();
    // As in a command file, a module that is missing then fails a reading and nothing more.
    exec_file = true;
    drop_list();
    attempt(undo_passing_settings);
    attempt(save_everything);
}

}  // namespace mirvo
