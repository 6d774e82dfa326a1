// The window on the operator's desktop.
#pragma once

#include <memory>

#include "platform/window.h"

namespace mirvo::platform {

// Touches no display until it is first opened.
std::unique_ptr<Window> make_sdl_window();

}  // namespace mirvo::platform
