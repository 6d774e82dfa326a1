// Switches the parts of the PC on and off.
#include "platform/machine.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/signals.h"
#include "platform/waiting.h"

namespace mirvo::platform {

Machine::Machine(const Settings& settings, Bus& bus, Window& window) {
    // Signals first: from the moment the terminal is raw, every way out must restore it.
    catch_signals();
    start_clock(settings.virtual_clock);
    attached_bus = &bus;
    reset_keyboard();
    reset_waiting();
    open_console(settings, window);
}

Machine::~Machine() {
    signal_handlers = {};
    close_console();
    attached_bus = nullptr;
}

}  // namespace mirvo::platform
