// The banner, apart from the rest because it changes with every build.
#include "date"
#include "shell/console/print.h"
#include "shell/startup/startup.h"

namespace mirvo {

void v_cmd() {
    dprint(To::console, "       M I R V O    Version C/DOS 12.2\n");
    dprint(To::console, "Compiled on %s\n", DATE_COMPILED);
}

}  // namespace mirvo
