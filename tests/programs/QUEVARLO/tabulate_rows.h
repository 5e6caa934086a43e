// The rows of a QUEVARLO tabulation, computed as the Tabulation command
// computes them (points, clamp, kernel, the description's row writer), without
// the dialogs and the window: for the file tests and the benchmark.
#pragma once

#include <cstdio>

// Writes the heading block and nDiv + 1 rows of mode (0: Nq(x), 1: the
// percentage point) over [dMin, dMax] to file.
void tabulate_rows(std::FILE *file, int mode, double dMin, double dMax, int nDiv);
