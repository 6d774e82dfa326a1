// The commands that count once where the instrument stands.
#pragma once

namespace mirvo {

void ct();
// Ends the free count that `cs` began.
void cr();

}  // namespace mirvo
