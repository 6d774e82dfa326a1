// Puts the PC together, with a real or a simulated instrument behind it, and runs the program on
// it.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/drives.h"
#include "platform/isa_bus.h"
#include "platform/machine.h"
#include "platform/sdl_window.h"
#include "shell/files/file_names.h"
#include "shell/startup/startup.h"
#include "simulator/instrument.h"

namespace {

using namespace mirvo;

// The caller owns the bus, whichever kind it is. The notice about simulation goes to the error
// stream, apart from the program's standard output.
std::unique_ptr<platform::Bus> connect_instrument(const platform::Settings& settings) {
    if (!settings.simulated) return std::make_unique<platform::IsaBus>("/dev/port", "/dev/mem");
    auto instrument = std::make_unique<simulator::Instrument>(settings.home);
    std::fprintf(stderr, "mirvo: the instrument is simulated; files are in %s\n",
                 settings.home.c_str());
    return instrument;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char* const> words(argv + 1, argv + argc);
    // Tested before the settings are read, so an unfit name ends the program with no drive mounted
    // and no instrument connected.
    if (const auto name = unfit_script_name(words)) {
        std::fprintf(stderr, name_refused, Name::capacity, static_cast<int>(name->size()),
                     name->data());
        return EXIT_FAILURE;
    }
    try {
        const platform::Settings settings = platform::read_settings();
        platform::mount_drives(settings);
        const auto bus = connect_instrument(settings);
        const auto window = platform::make_sdl_window();
        // The machine is built from references to the bus and the window, so it must be declared
        // after both. It is then destroyed before them, and all three still exist while
        // `run_program` runs, although that is given only the words.
        const platform::Machine machine(settings, *bus, *window);
        return run_program(words);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirvo: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
