// The PC as a whole, switched on for the life of this object.
#pragma once

#include "platform/bus.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace mirvo::platform {

class Machine {
public:
    // The drives must have been mounted.
    Machine(const Settings& settings, Bus& bus, Window& window);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    ~Machine();
};

}  // namespace mirvo::platform
