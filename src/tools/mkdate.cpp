// Build tool: writes the header `date`, with the date that the command `v` shows.
#include <cstdio>
#include <cstdlib>

#include "shell/startup/date_text.h"

namespace {

int mkdate_main() {
    std::FILE* header = std::fopen("date", "w");
    if (header != nullptr) {
        const int written =
            std::fprintf(header, "#define DATE_COMPILED \"%s\"\n", mirvo::date_str());
        if (std::fclose(header) == 0 && written > 0) return EXIT_SUCCESS;
    }
    std::perror("mkdate: date");
    return EXIT_FAILURE;
}

}  // namespace

int main() { return mkdate_main(); }
