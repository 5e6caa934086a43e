// Carlson's R_F by duplication; see carlson_rf.h.
#include "carlson_rf.h"

#include <algorithm>
#include <cmath>

// Carlson's duplication: each pass moves every argument to (a + lambda) / 4, and the three close
// in on their common mean until the short series can finish.
double do_carlson_rf(double x, double y, double z)
{
    for (int i = 0; i < 100; i++) {
        const double A = (x + y + z) / 3;
        // The relative deviations from the mean sum to zero, so E2 and E3 can be written with dz
        // standing in for -(dx + dy).
        const double dx = 1 - x / A, dy = 1 - y / A, dz = 1 - z / A;
        if (std::max({std::fabs(dx), std::fabs(dy), std::fabs(dz)}) < 1e-3) {
            const double E2 = dx * dy - dz * dz, E3 = dx * dy * dz;
            return (1 - E2 / 10 + E3 / 14 + E2 * E2 / 24 - 3 * E2 * E3 / 44) / std::sqrt(A);
        }
        const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
        const double lambda = sx * sy + sy * sz + sz * sx;
        // The same lambda is added to all three arguments, so their spread shrinks by about four
        // each pass.
        x = (x + lambda) / 4;
        y = (y + lambda) / 4;
        z = (z + lambda) / 4;
    }
    // One hundred passes without meeting the 1e-3 test give NaN.
    return NAN;
}
