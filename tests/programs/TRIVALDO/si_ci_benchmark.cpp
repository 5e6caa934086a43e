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

// Target: under 2 s. Rows x = 18 .. 28 in 1000 divisions, where nearly
// every row is summed again at a higher working precision (the asymptotic
// series are short there).
void BM_SiCiTabulation18to28(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_si_ci_series(18 + j * 0.01, g_first, g_second);
            benchmark::DoNotOptimize(g_first);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_SiCiTabulation18to28)->Unit(benchmark::kMillisecond);

// Target: 100 ms. One Calculation next to a zero of Ci, where the series is
// summed again at a higher precision: x = 0.6165055 (power series), 59.706989
// (power series at the switch), 9707.5214 (asymptotic series), and in the
// integration mode 9707.5214, where Ci is taken from the series mode.
void BM_SiCiNextToZero(benchmark::State &state)
{
    const double xs[] = {0.6165055, 59.706989, 9707.5214};
    for (auto _ : state) {
        do_calc_si_ci_series(xs[state.range(0)], g_first, g_second);
        benchmark::DoNotOptimize(g_first);
    }
}
BENCHMARK(BM_SiCiNextToZero)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_SiCiIntegrationNextToZero(benchmark::State &state)
{
    for (auto _ : state) {
        do_calc_si_ci_integration(9707.5214, g_first, g_second);
        benchmark::DoNotOptimize(g_first);
    }
}
BENCHMARK(BM_SiCiIntegrationNextToZero)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
