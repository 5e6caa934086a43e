// BOSKARIN's kernel: the longest Calculation and a 1001-row tabulation.
#include <benchmark/benchmark.h>

#include "format.h"
#include "spence_kernel.h"

namespace {

// Target: well under 100 ms. x = 1.9999999: 99504 alternating terms; x = 1e-7
// by the reflection.
void BM_SpenceCalculation(benchmark::State &state)
{
    const double x = state.range(0) == 0 ? 1.9999999 : 1e-7;
    for (auto _ : state) {
        do_calc_spence(x);
        benchmark::DoNotOptimize(szResult);
    }
}
BENCHMARK(BM_SpenceCalculation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Target: under 2 s. x = 0 .. 10 in 1000 divisions.
void BM_SpenceTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_spence(j * 0.01);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_SpenceTabulation1001)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
