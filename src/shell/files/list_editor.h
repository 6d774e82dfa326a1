// The editor for the numbered entries of the stored scans and the aliases.
#pragma once

namespace mirvo {

void ds_cmd();
void da_cmd();
// The answers of each, taken without a change.
void pass_ds();
void pass_da();

}  // namespace mirvo
