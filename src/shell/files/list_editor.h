// The editor for the numbered entries of the stored scans and the aliases.
#pragma once

namespace mirvo {

void ds_cmd();
void da_cmd();

}  // namespace mirvo
