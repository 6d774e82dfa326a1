// What shows the screen to the operator.
#pragma once

#include "platform/screen.h"

namespace mirvo::platform {

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    // Called whenever the graphics mode is set; false when there is no display.
    virtual bool open() = 0;
    virtual bool is_open() const = 0;

    // Called whenever the program waits: shows the screen, and hands keys to `press_key`.
    virtual void service(const Screen& shown) = 0;
};

}  // namespace mirvo::platform
