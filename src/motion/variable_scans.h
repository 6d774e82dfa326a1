// The scans that step a variable while the circles follow one reflection.
// From a given value; the variable gets its old value back.
#pragma once

namespace mirvo {

void vscan();
// About the present value; the variable keeps the peak's.
void vlup();

// Ends a variable scan that is running, with its variable as it was before.
void restore_scanned_variable();

}  // namespace mirvo
