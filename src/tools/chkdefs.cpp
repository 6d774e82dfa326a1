// Build tool: fails the build when the table sizes in the header `define` do not fit together.
#include <cstdio>
#include <cstdlib>

#include "define"

namespace {

int chkdefs_main() {
    if (NLIMITS == MAX_MOTORS + 1) return EXIT_SUCCESS;
    std::printf("\aError in define!\n");
    std::printf("NLIMITS =%d, MAX_MOTORS=%d,\n", NLIMITS, MAX_MOTORS);
    std::printf("NLIMITS should be equal to MAX_MOTORS +1\n");
    std::printf("Edit define and recompile\n");
    return EXIT_FAILURE;
}

}  // namespace

int main() { return chkdefs_main(); }
