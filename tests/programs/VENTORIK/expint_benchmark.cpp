// VENTORIK's kernels: one Calculation in each mode and a 1001-row
// tabulation (the series kernel at each point, as the tabulation runs it).
#include <benchmark/benchmark.h>

#include "expint_kernel.h"
#include "format.h"

namespace {

char g_first[RESULT_SIZE], g_second[RESULT_SIZE];

// Target: well under 100 ms (about 300000 80-bit exponentials).
void BM_ExpintIntegration(benchmark::State &state)
{
    for (auto _ : state) {
        do_calc_expint_integration(state.range(0), g_first, g_second);
        benchmark::DoNotOptimize(g_first);
    }
}
BENCHMARK(BM_ExpintIntegration)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ExpintSeries(benchmark::State &state)
{
    for (auto _ : state) {
        do_calc_expint_series(state.range(0), g_first, g_second);
        benchmark::DoNotOptimize(g_first);
    }
}
BENCHMARK(BM_ExpintSeries)->Arg(1)->Arg(12)->Arg(18)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Target: under 2 s. The rows x = 1 .. 1001.
void BM_ExpintTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_expint_series(1.0 + j, g_first, g_second);
            benchmark::DoNotOptimize(g_first);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_ExpintTabulation1001)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
