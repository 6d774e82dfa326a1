// `ex` and `ec`, and the file or script that a line names to be read after it.
#include "shell/files/command_files.h"

#include <optional>
#include <utility>

#include "shell/console/escapes.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/data_file.h"
#include "shell/files/saved_state.h"
#include "shell/files/title.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"
#include "shell/startup/startup.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

constexpr const char* default_command_file = "c:\\mirvo\\.EXEC";

// A file may hand over to another. Ctrl-C ends no file, so a circle of them must end by itself.
// A file counts once it is named, so that the one that waits for its line counts too.
constexpr int longest_chain = 100;
int files_in_chain = 0;

Line command_file;

struct NamedFile {
    Reading reading;
    bool (*begin)();
};
std::optional<NamedFile> named_file;

bool begin_command_file() {
    exec_file = true;
    if (assign_io(command_file, in_dev)) {
        save_cmd();
    } else {
        dprint(To::console, "EXEC: Cannot find file %s\n", command_file.c_str());
        exec_file = false;
    }
    // The lines that were read give way either way: to the file, or to the console.
    return true;
}

}  // namespace

void begin_file_chain() { files_in_chain = 0; }

void exec() {
    // A replay runs no file, and neither does a line that names a script to replay.
    if (exec_on || init_load || script_named() || files_in_chain == longest_chain) {
        dprint(To::console, "EXEC: No 'exec' allowed now\n");
        return enter_error_state();
    }
    const Line file = has_word(1) ? args[1].c_str() : default_command_file;
    dprint(To::console, "EXEC: Execute commands in file %s\n", file.c_str());
    size_chk();
    title_prompt();
    stop_if_passing();
    ++files_in_chain;
    read_from_next_line(Reading::command_file, begin_command_file);
    // A file named before on the line has begun by now, under its own name.
    command_file = file;
}

void ec() {
    if (refused_in_list("EC")) return;
    if (!platform::can_write(init_file)) {
        return dprint(To::console, "EC: cannot open file %s for writing\n", init_file.c_str());
    }
    edit_file(init_file);
    slots();
}

bool script_named() { return named_file && named_file->reading == Reading::script; }

void read_from_next_line(Reading reading, bool (*begin)()) {
    begin_named_file();
    named_file = NamedFile{reading, begin};
}

void begin_named_file() {
    const std::optional<NamedFile> named = std::exchange(named_file, std::nullopt);
    // What failed in a command file is that file's own, and ends when what its line named takes
    // its place.
    if (named && named->begin()) end_command_file();
}

}  // namespace mirvo
