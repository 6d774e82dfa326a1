// The commands that drive motors by angle. Every motor that is not named stays where it is.
#pragma once

namespace mirvo {

void mv_cmd();
void gmv_cmd();
void an_cmd();
void pl_cmd();
void tt_cmd();
void mot_cmd();
void dmot_cmd();
void tw();
void mme();
// Gives a motor's present position another angle, and moves nothing.
void pr();

// Inhibits the motor again that the operator allowed to move once; false if there is none.
bool put_inhibit_back();

}  // namespace mirvo
