// The header of a data file.
#pragma once

namespace mirvo {

// The orientation has changed, so the next header sends it to the printer too.
inline bool new_hdr = true;

// What the header's scan line says of a scan.
struct ScanKind {
    char letter;
    int number;
    double monitor;
};

// Opens the next run's file, writes its header, advances the run number and clears the sums.
void data_header(const ScanKind& kind);

void phd_cmd();

}  // namespace mirvo
