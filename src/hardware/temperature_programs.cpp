// The temperature back end that leaves the work to five external programs.
#include "hardware/temperature.h"
#include "shell/console/escapes.h"
#include "shell/console/print.h"
#include "shell/files/output_files.h"
#include "shell/language/numbers.h"
#include "shell/language/scan_list.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

using platform::Command;

constexpr int mode_everywhere = 3;

// The data file is closed meanwhile, so that the program can append to it.
void run_ext(const Command& command) {
    close_data();
    run_on_console(command);
    if (names_nothing(data_row.fname) || reopen_data()) return;
    eprint("\n\aCannot reopen the data file %s: %s\n", data_row.fname.c_str(),
           platform::last_error());
}

NumberText real_text(double value) { return NumberText::format("%f", value); }

int temp_mode(int word) { return has_word(word) ? mode_everywhere : t_fil; }

Command& with_outputs(Command& command, int mode) {
    return command.word(Label::format("%d", mode))
        .file(printer_row.fname)
        .file(data_row.fname)
        .word("1")
        .word("1");
}

void read_temp(int mode) {
    Command command("readtemp");
    run_ext(with_outputs(command, mode));
}

void rt_cmd() { read_temp(temp_mode(1)); }

void st_cmd() {
    if (!has_word(1)) return decline("\aST: Arg[1] = Temp.\n");
    // The name goes as one argument, so a blank in it needs no taking out.
    run_ext(Command("settemp").word(args[1]).word(args[2]).word(args[3]).file(data_row.fname));
}

void dt_cmd() {
    if (!has_word(1)) return decline("DT: Arg[1] = delta_T(deg.)\n");
    run_ext(with_outputs(Command("deltemp").word(real_text(real_word(1))), temp_mode(2)));
}

void chgt() {
    const bool by_change = args[0].front() == 'd';
    if (!has_word(1)) {
        return decline(by_change ? "DEL_CHGT: Args = delta temp, time, [npts]\n"
                                 : "CHGT: Args = target, time, [npts]\n");
    }
    const double time = real_word(2);
    const double kelvin = real_word(1);
    run_ext(Command(by_change ? "dchgt" : "chgt")
                .word(real_text(kelvin))
                .word(real_text(time))
                .word(args[3]));
}

}  // namespace

const TemperatureBackEnd temperature = {
    .set = st_cmd, .show = rt_cmd, .step = dt_cmd, .ramp = chgt, .read_for_scan = [] {
        read_temp(mode_everywhere);
    }};

}  // namespace mirvo
