// Runs one input as a whole session. What stands before a form feed is the initialisation script,
// the command file "f" and the region file; what follows it is typed.
#include <fcntl.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/descriptor.h"
#include "platform/drives.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "rig/home.h"
#include "shell/startup/startup.h"
#include "simulator/instrument.h"

namespace mirvo::test {
namespace {

// All variables of the program, as they were before it first ran.
class FreshVariables {
public:
    FreshVariables() {
        dl_iterate_phdr(find, &live_);
        fresh_.resize(live_.size());
        copy(live_.data(), fresh_.data(), live_.size());
    }

    void restore() { copy(fresh_.data(), live_.data(), live_.size()); }

private:
    using Word = std::uint64_t;

    // The writable part of the library, behind what is made read-only after loading.
    static int find(dl_phdr_info* library, std::size_t /*size*/, void* result) {
        if (std::strstr(library->dlpi_name, "fuzzed_program") == nullptr) return 0;
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        for (const auto& part : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
            const std::uintptr_t part_end = library->dlpi_addr + part.p_vaddr + part.p_memsz;
            if (part.p_type == PT_GNU_RELRO) start = part_end;
            if (part.p_type == PT_LOAD) end = part_end;
        }
        *static_cast<std::span<Word>*>(result) = {reinterpret_cast<Word*>(start),
                                                  (end - start + sizeof(Word) - 1) / sizeof(Word)};
        return 1;
    }

    // The sanitizer's guard zones between the variables are copied too.
    [[clang::no_sanitize("address", "undefined")]] static void copy(const Word* from,
                                                                    volatile Word* to,
                                                                    std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
    }

    std::span<Word> live_;
    std::vector<Word> fresh_;
};

// Tries the function keys, and when the session gets long presses Ctrl-C more and more often.
class ImpatientOperator : public simulator::Instrument, public platform::Window {
public:
    using Instrument::Instrument;

    void out(platform::Port port, std::uint8_t value) override {
        Instrument::out(port, value);
        if (port != cycle_start) return;
        if (++cycles_ % 331 == 0 && platform::screen.graphics()) {
            platform::press_key(
                {static_cast<std::uint8_t>(platform::scan::f1 + cycles_ % 8), true});
        }
        if (cycles_ % (cycles_ < 6000 ? 1500 : 50) == 0)
            platform::press_key({platform::ascii::ctrl_c});
    }

    // A wait for what never comes would otherwise pass in real time.
    platform::Time next_change(platform::Time after) override {
        const platform::Time change = Instrument::next_change(after);
        return change == platform::never ? platform::now() + std::chrono::seconds(1) : change;
    }

    bool open() override { return true; }
    bool is_open() const override { return true; }
    void service(const platform::Screen& shown) override {
        if (shown.visual_page() != 0) platform::press_key({platform::ascii::esc});
    }

private:
    static constexpr platform::Port cycle_start = 0x247;
    long cycles_ = 0;
};

void run_session(std::string_view input) {
    static FreshVariables variables;
    static const platform::Descriptor nowhere("/dev/null", O_WRONLY);
    variables.restore();

    const std::size_t split = input.find('\f');
    const std::string script(split == std::string_view::npos ? "" : input.substr(0, split));
    const Home home;
    home.write("typed", std::string(input.substr(split + 1)));
    const platform::Descriptor typed(home.path("typed").c_str(), O_RDONLY);
    const platform::Settings settings{.home = home.path(),
                                      .virtual_clock = true,
                                      .confined = true,
                                      .input = typed.get(),
                                      .output = nowhere.get(),
                                      .error = nowhere.get()};
    platform::mount_drives(settings);
    for (const char* name : {"c/mirvo/mrv_init.", "f", "d/mirvo/roi.dat"}) home.write(name, script);
    home.write("sim.conf", "switch = 8 4 -190000 190000\nempty = 19\n");

    ImpatientOperator bench(home.path());
    const platform::Machine machine(settings, bench, bench);
    run_program({});
}

}  // namespace
}  // namespace mirvo::test

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    mirvo::test::run_session({bytes, size});
    return 0;
}
