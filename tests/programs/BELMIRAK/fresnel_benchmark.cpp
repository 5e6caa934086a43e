// BELMIRAK's kernels: a Calculation in each mode and 1001-row tabulations
// (the series kernel at each point, as the tabulation runs it).
#include <benchmark/benchmark.h>

#include "format.h"
#include "fresnel_kernel.h"

namespace {

char g_as[RESULT_SIZE], g_ac[RESULT_SIZE];

// No target: about 20 million sines and 20 million cosines at x = 200.
void BM_FresnelIntegration(benchmark::State &state)
{
    for (auto _ : state) {
        do_fresnel_as_trapezoid(state.range(0), g_as);
        do_fresnel_ac_trapezoid(state.range(0), g_ac);
        benchmark::DoNotOptimize(g_as);
    }
}
BENCHMARK(BM_FresnelIntegration)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

// Target: well under 100 ms.
void BM_FresnelSeries(benchmark::State &state)
{
    for (auto _ : state) {
        do_fresnel_series(state.range(0) / 10.0, g_as, g_ac);
        benchmark::DoNotOptimize(g_as);
    }
}
BENCHMARK(BM_FresnelSeries)->Arg(38)->Arg(39)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Target: under 2 s. The rows x = 0 .. 1000.
void BM_FresnelTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_fresnel_series(j, g_as, g_ac);
            benchmark::DoNotOptimize(g_as);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_FresnelTabulation1001)->Unit(benchmark::kMillisecond);

// Target: under 2 s. The rows x = 3 .. 3.9 (each the double of its decimal
// of four places), where the power series cancels and is summed again at a
// higher precision.
void BM_FresnelTabulation1001Cancelling(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_fresnel_series((30000 + 9 * j) / 10000.0, g_as, g_ac);
            benchmark::DoNotOptimize(g_as);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_FresnelTabulation1001Cancelling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
