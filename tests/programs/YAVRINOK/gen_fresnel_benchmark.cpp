// YAVRINOK's kernel: a Calculation in each mode and 1001-row tabulations.
#include <benchmark/benchmark.h>

#include "format.h"
#include "gen_fresnel_kernel.h"

namespace {

char g_as[RESULT_SIZE], g_ac[RESULT_SIZE];

// Target: well under 100 ms. s = 2.5 at x = 2 (power series) and x = 1000
// (tail), in each mode.
void BM_GenFresnelCalculation(benchmark::State &state)
{
    const double x = state.range(0);
    const int reciprocal = state.range(1);
    for (auto _ : state) {
        do_calc_gen_fresnel(2.5, x, reciprocal, g_as, g_ac);
        benchmark::DoNotOptimize(g_as);
    }
}
BENCHMARK(BM_GenFresnelCalculation)->Args({2, 0})->Args({1000, 0})->Args({2, 1})->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

// Target: under 2 s. The rows x = 0 .. 1000 with s = 2.5.
void BM_GenFresnelTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    const int reciprocal = state.range(0);
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_gen_fresnel(2.5, j, reciprocal, g_as, g_ac);
            benchmark::DoNotOptimize(g_as);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_GenFresnelTabulation1001)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Target: under 2 s. 1001 rows next to near-zeros, where most values are
// computed again at a higher working precision: s = 1.0000001 from 23.9 to
// 24.1 (the tail, or the power series in its place, at P bits), and the
// exponent 1/2 from 63.9 to 64.1 (the integration by parts, exactly 0 at
// 64).
void BM_GenFresnelTabulationNearZeros(benchmark::State &state)
{
    bTabulating = 1;
    const int reciprocal = state.range(0);
    const double s = reciprocal ? 2 : 1.0000001, from = reciprocal ? 63.9 : 23.9;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_gen_fresnel(s, from + j * 0.0002, reciprocal, g_as, g_ac);
            benchmark::DoNotOptimize(g_as);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_GenFresnelTabulationNearZeros)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
