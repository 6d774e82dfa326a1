// The divert and the way back. A script that is being read stays on standard input through both.
#include "shell/console/divert.h"

#include <optional>

#include "hardware/nap.h"
#include "platform/console.h"
#include "platform/signals.h"
#include "shell/console/print.h"
#include "shell/console/standard_streams.h"
#include "shell/files/text_lines.h"
#include "shell/language/abort.h"
#include "shell/startup/state.h"

namespace mirvo {
namespace {

// Moves the console to the device named in a small file, and back again. `install_divert` sets the
// handlers; `divert` reads the request, moves the console and records the new device, and
// `div_cmd` undoes this, on command or when the remote terminal is lost. `diverted` tells which
// state holds, and decides whether a further signal can divert.
constexpr Name dev_file = "c:\\mirvo\\device";

struct Request {
    Text<28> device;
    Text<8> process;  // that asks; it is not told when the divert ends
    Text<28> terminal_type;
};

// The device must fit whole, since it is the name to be opened; the other two fields need only be
// present. A file that does not open gives no message here, an incomplete one does, and either way
// `divert` ends the program.
std::optional<Request> read_request() {
    platform::InputFile file;
    if (!file.open(dev_file)) return std::nullopt;
    Request request;
    if (read_field(request.device.buffer(), file).kind == Field::whole &&
        read_field(request.process.buffer(), file).kind != Field::none &&
        read_field(request.terminal_type.buffer(), file).kind != Field::none) {
        return request;
    }
    eprint("\n\a%s must name a device, a process and a terminal type\n", dev_file.c_str());
    return std::nullopt;
}

bool move_console(const Request& request) {
    dprint(To::console, "DIVERT MIRVO to %s\n", request.device.c_str());
    const auto result = platform::divert_console(request.device, request.terminal_type);
    if (result == platform::Diversion::done) return true;
    report_unassigned(result == platform::Diversion::no_input ? "stdin" : "stdout", request.device);
    return false;
}

void divert() {
    // From here on the signal means what it means to any program.
    platform::signal_handlers.terminate = nullptr;
    const std::optional<Request> request = read_request();
    if (!request || !move_console(*request)) throw platform::Shutdown{platform::terminated_status};

    diverted = true;
    divert_dev = request->device;
    // Input follows the console only if it came from there; a script keeps its own name in
    // `in_dev`.
    if (in_dev == tty_name.view()) in_dev = divert_dev;
    dprint(To::console, "MIRVO i/o set to %s\n", divert_dev.c_str());
    // During a nap nothing is abandoned here; the mark below is what the nap gets.
    if (!nap_on) abandon();
    nap_broken = true;
}

void remote_lost() {
    if (!diverted) return;
    // Goes first, so that the message appears on the restored console.
    div_cmd();
    dprint(To::console, "\nThe remote terminal has gone: the console is back here\n: ");
}

}  // namespace

void install_divert() {
    platform::signal_handlers.terminate = diverted ? nullptr : divert;
    platform::signal_handlers.remote_lost = remote_lost;
}

void div_cmd() {
    if (!diverted) return;
    platform::restore_console();
    if (in_dev == divert_dev.view()) in_dev = tty_name;
    diverted = false;
    // Must follow the clearing of `diverted`, or the terminate handler would stay empty and no
    // later request could divert.
    install_divert();
}

}  // namespace mirvo
