// Help: the names that the program knows, and what the help files say of them.
#pragma once

namespace mirvo {

void help();

// All command and variable names. Leaves the words of the running command alone.
void list_names();

}  // namespace mirvo
