// The temperature back end that sends set-points to a controller on the second serial port.
#include <cmath>

#include "hardware/temperature.h"
#include "platform/bus.h"
#include "shell/console/print.h"
#include "shell/language/numbers.h"
#include "shell/language/words.h"

namespace mirvo {
namespace {

// Set-points are in tenths of a kelvin.
constexpr int no_setpoint = -1;
int temp_setpoint = no_setpoint;

bool in_range(double setpoint) { return setpoint >= 100 && setpoint <= 3000; }

enum UartPort : platform::Port {
    transmit = 0x2F8,
    divisor_low = transmit,
    divisor_high,
    fifo_control,
    line_control,
    modem_control
};

struct Setting {
    UartPort port;
    int value;
};

constexpr std::array uart_set_up = std::to_array<Setting>({
    {line_control, 0x80},  // the next two reach the divisor
    {divisor_low, 0x60},   // 1200 baud
    {divisor_high, 0x00},
    {line_control, 0x03},   // 8 data bits, no parity, 1 stop bit
    {fifo_control, 0xC7},   // on and cleared
    {modem_control, 0x0B},  // DTR, RTS and OUT2
});

// The transmit FIFO takes the whole message, so nothing is waited for.
void temp_send(double setpoint) {
    temp_setpoint = static_cast<int>(setpoint);
    for (const auto [port, value] : uart_set_up) platform::out_port(port, value);
    const Label message = Label::format("S%04d\r", temp_setpoint);
    for (const char character : message.view()) platform::out_port(transmit, character);
}

void st_cmd_ser() {
    if (!has_word(1)) return stdout_print("Enter temperature as floating point value.\n");
    const double setpoint = std::trunc(real_word(1) * 10.0);
    if (in_range(setpoint)) return temp_send(setpoint);
    stdout_print("Temperature must be within range 10 to 300K.\n");
    temp_setpoint = no_setpoint;
}

void dt_cmd_ser() {
    if (!has_word(1)) return stdout_print("Enter change in temperature.  Only valid after st.\n");
    if (temp_setpoint == no_setpoint) return stdout_print("Current temperature is not valid.\n");
    const double setpoint = std::trunc(real_word(1) * 10.0 + temp_setpoint);
    if (in_range(setpoint)) return temp_send(setpoint);
    stdout_print("Requested temperature %.1f not valid.\n", setpoint * 0.1);
}

// This controller cannot be read, and has no ramp.
void nothing() {}

}  // namespace

const TemperatureBackEnd temperature = {.set = st_cmd_ser,
                                        .show = nothing,
                                        .step = dt_cmd_ser,
                                        .ramp = nothing,
                                        .read_for_scan = nothing};

}  // namespace mirvo
