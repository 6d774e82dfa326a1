// The ways out to other programs: the shell, the browser, the editor.
#pragma once

#include "platform/programs.h"
#include "shell/text.h"

namespace mirvo {

inline Name ed_n = "ne";
inline Name ty_n = "browse";
inline Name game;

// Runs a program on the text console, and brings the graphics console back afterwards.
void run_on_console(const platform::Command& command);
void edit_file(std::string_view name);

void sh_cmd();
void ty_cmd();
void ed_cmd();
void cty_cmd();
void gm_cmd();

}  // namespace mirvo
