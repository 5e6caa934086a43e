// WOLMARDE's kernels: a Calculation and the largest tabulation (901 rows of
// F and E at t = 60).
#include <benchmark/benchmark.h>

#include "elliptic_kernel.h"
#include "format.h"

namespace {

char g_f[RESULT_SIZE], g_e[RESULT_SIZE];

// Target: well under 100 ms. p = 90: 2 x 9001 points.
void BM_EllipticCalculation(benchmark::State &state)
{
    for (auto _ : state) {
        do_elliptic_f(60, 90, g_f);
        do_elliptic_e(60, 90, g_e);
        benchmark::DoNotOptimize(g_f);
    }
}
BENCHMARK(BM_EllipticCalculation)->Unit(benchmark::kMicrosecond);

// Target: under 2 s. 900 divisions of [0, 90].
void BM_EllipticTabulation901(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 900; j++) {
            do_elliptic_f(60, j * 0.1, g_f);
            do_elliptic_e(60, j * 0.1, g_e);
            benchmark::DoNotOptimize(g_f);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_EllipticTabulation901)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
