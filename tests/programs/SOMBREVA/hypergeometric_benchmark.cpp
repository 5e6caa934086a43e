// Time of SOMBREVA's slowest Calculations: the kernel alone (the window and
// its repaint are not part of it).
//
// Run: build/tests/programs/SOMBREVA/sombreva_benchmark
#include <benchmark/benchmark.h>

#include "format.h"
#include "hypergeometric_kernel.h"

namespace {

void BM_Calculation(benchmark::State &state, double x, double a, double b, double c, int gauss)
{
    for (auto _ : state) {
        do_calc_hypergeometric(x, a, b, c, gauss);
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}
// About 20,000 terms over the limit's passes.
BENCHMARK_CAPTURE(BM_Calculation, conf_1_1_5_x100, 100.0, 1.0, 0.0, 1.5, 0)->Unit(benchmark::kMillisecond);
// The Gauss fallback after a failed limit at x = -100.
BENCHMARK_CAPTURE(BM_Calculation, gauss_2_5_m3_5_1_5_xm100, -100.0, 2.5, -3.5, 1.5, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculation, conf_m10_0_5_x100, 100.0, -10.0, 0.0, 0.5, 0)->Unit(benchmark::kMillisecond);
// Sums again at a higher precision: Pfaff's series at w = 91/92 after an
// 80-bit estimate over the bound (c next to a pole), and at w = 100/101.
BENCHMARK_CAPTURE(BM_Calculation, gauss_7_8_5_m0_999977_xm91, -91.0, 7.8, 5.0, -0.999977, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculation, gauss_9_9999_9_9999_m9_5_xm100, -100.0, 9.9999, 9.9999, -9.5, 1)
    ->Unit(benchmark::kMillisecond);
// 1F1 next to a pole of c at x = 100.
BENCHMARK_CAPTURE(BM_Calculation, conf_m9_5_m9_99999_x100, 100.0, -9.5, 0.0, -9.99999, 0)
    ->Unit(benchmark::kMillisecond);
// A terminating sum of degree 19 (c - a = -19), summed exactly.
BENCHMARK_CAPTURE(BM_Calculation, gauss_9_5_1_5_m9_5_xm100, -100.0, 9.5, 1.5, -9.5, 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
