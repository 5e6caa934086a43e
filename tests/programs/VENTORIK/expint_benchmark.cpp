// VENTORIK's kernels: one Calculation in each mode and 1001-row
// tabulations (the series kernel at each point, as the tabulation runs it),
// of the default rows, of rows next to the zero of Ei(x) and of rows just
// below 13.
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

// Target: under 2 s. The rows of 0.3725074 to 0.3725075 in 1000 divisions,
// each next to the zero of Ei(x), where its series is summed again at a
// higher precision. Each row's x is the double nearest its decimal (an
// exact integer over 1e10, rounded once), as the tabulation takes it.
void BM_ExpintTabulationNextToTheZero(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_expint_series((3725074000.0 + j) / 1e10, g_first, g_second);
            benchmark::DoNotOptimize(g_first);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_ExpintTabulationNextToTheZero)->Unit(benchmark::kMillisecond);

// Target: under 2 s. The rows of 12 to 13 in 1000 divisions, where the
// alternating series of Ei(-x) is summed again at a higher precision.
void BM_ExpintTabulationBelow13(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_expint_series((12000.0 + j) / 1e3, g_first, g_second);
            benchmark::DoNotOptimize(g_first);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_ExpintTabulationBelow13)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
