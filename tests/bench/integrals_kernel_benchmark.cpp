// The integral programs' kernels: one Calculation in each mode and a
// 1001-row tabulation (the kernel at each point, as the tabulation runs it).
#include <benchmark/benchmark.h>

#include "expint_kernel.h"
#include "format.h"
#include "logint_kernel.h"
#include "si_ci_kernel.h"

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

// Target: well under 100 ms (100001 library exponentials).
void BM_LogintIntegration(benchmark::State &state)
{
    const double x = state.range(0) / 1000.0;
    for (auto _ : state) {
        do_calc_logint(x, 0);
        benchmark::DoNotOptimize(szResult);
    }
}
BENCHMARK(BM_LogintIntegration)->Arg(5)->Arg(10000000)->Unit(benchmark::kMillisecond);

// Target: under 2 s. ZAVROLIN's default rows x = 1 .. 1001 in the series mode.
void BM_LogintTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_logint(1.0 + j, 1);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_LogintTabulation1001)->Unit(benchmark::kMillisecond);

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
