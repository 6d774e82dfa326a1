// The saved state: all settings, written as the commands that would set them.
#pragma once

namespace mirvo {

// Writes whatever has changed: the stored lists, and the saved state.
void save_cmd();

}  // namespace mirvo
