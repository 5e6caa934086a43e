// JUNTALVE's kernels where they form the closed forms again at a higher
// working precision: 1001-row tabulations of the tail next to 1E-100000 and
// of the percentage point at a small q.
#include <benchmark/benchmark.h>

#include "format.h"
#include "weibull_kernel.h"

namespace {

// Target: under 1 s. W(1,2.5;x) for x = 138 .. 142 in 1000 divisions:
// (x/p)^q from 2.2e5 to 2.4e5, next to and beyond 1E-100000.
void BM_WeibullTailNextToTheEdge(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_weibull(138 + j * 0.004, 1, 2.5);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_WeibullTailNextToTheEdge)->Unit(benchmark::kMillisecond);

// Target: under 1 s. The percentage point for W = 0.1 .. 1 in 1000
// divisions with p = 3, q = 0.0001: log10 x up to some 1e4.
void BM_WeibullPointSmallQ(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_weibull_percentage_point(0.1 + j * 0.0009, 3, 0.0001);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_WeibullPointSmallQ)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
