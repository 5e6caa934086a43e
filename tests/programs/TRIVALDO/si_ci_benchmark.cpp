// TRIVALDO's kernels: one Calculation in the integration mode and a
// 1001-row tabulation (the series kernel at each point, as the tabulation
// runs it).
#include <benchmark/benchmark.h>

#include "format.h"
#include "si_ci_kernel.h"

namespace {

char g_first[RESULT_SIZE], g_second[RESULT_SIZE];

// Target: 100 ms at x = 10000 (about 3.2 million sines and cosines).
void BM_SiCiIntegration(benchmark::State &state)
{
    for (auto _ : state) {
        do_calc_si_ci_integration(state.range(0), g_first, g_second);
        benchmark::DoNotOptimize(g_first);
    }
}
BENCHMARK(BM_SiCiIntegration)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond);

// Target: under 2 s. TRIVALDO's default rows x = 1 .. 1001 in the series mode.
void BM_SiCiTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_si_ci_series(1.0 + j, g_first, g_second);
            benchmark::DoNotOptimize(g_first);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_SiCiTabulation1001)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
