// DRUSKAVE's kernel: a Calculation and a 1001-row tabulation, in the double
// method and where the values are computed again at a higher precision.
#include <benchmark/benchmark.h>

#include "format.h"
#include "jacobi_kernel.h"

namespace {

char g_sn[RESULT_SIZE], g_cn[RESULT_SIZE], g_dn[RESULT_SIZE], g_period[RESULT_SIZE];

// Target: well under 100 ms.
void BM_JacobiCalculation(benchmark::State &state)
{
    const double k = state.range(0) == 0 ? 0.5 : 0.9999999;
    for (auto _ : state) {
        do_jacobi_sn_cn_dn(77.7, k, 1, g_sn, g_cn, g_dn, g_period);
        benchmark::DoNotOptimize(g_sn);
    }
}
BENCHMARK(BM_JacobiCalculation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Target: under 2 s. u from 0 to 100 in 1000 divisions, k = 0.5.
void BM_JacobiTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_jacobi_sn_cn_dn(j * 0.1, 0.5, j == 0, g_sn, g_cn, g_dn, g_period);
            benchmark::DoNotOptimize(g_sn);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_JacobiTabulation1001)->Unit(benchmark::kMillisecond);

// Target: well under 100 ms. cn next to its zeros, where the double
// method's digits are not sure and the values are computed again at a
// higher precision: k = 0.0100569 (u = 1.570836, cn 4.7E-08) and
// k = 0.9999999 (u = 45.493834, cn 5.0E-09).
void BM_JacobiCalculationPrecise(benchmark::State &state)
{
    const double u = state.range(0) == 0 ? 1.570836 : 45.493834;
    const double k = state.range(0) == 0 ? 0.0100569 : 0.9999999;
    for (auto _ : state) {
        do_jacobi_sn_cn_dn(u, k, 1, g_sn, g_cn, g_dn, g_period);
        benchmark::DoNotOptimize(g_sn);
    }
}
BENCHMARK(BM_JacobiCalculationPrecise)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Target: under 20 s. 1001 rows across a zero of cn, every one of them
// computed again at a higher precision: u from 45.49383 to 45.49386,
// k = 0.9999999.
void BM_JacobiTabulationNextToZero1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_jacobi_sn_cn_dn(45.49383 + j * (0.00003 / 1000), 0.9999999, j == 0, g_sn, g_cn, g_dn, g_period);
            benchmark::DoNotOptimize(g_sn);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_JacobiTabulationNextToZero1001)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
