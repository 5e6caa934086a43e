// HAXOMIRE's kernel: one Calculation by each branch (target: well under
// 100 ms; the trapezoid costs 10000 library powers and 80-bit exponentials)
// and 1001-row tabulations of x = 0 ... 100 (target: under 2 s), the kernel
// at each point as the tabulation runs it.
#include <benchmark/benchmark.h>

#include "format.h"
#include "gerf_kernel.h"

namespace {

void BM_GerfCalculation(benchmark::State &state, double s, double x, int gerfc)
{
    for (auto _ : state) {
        do_calc_gerf(x, s, gerfc);
        benchmark::DoNotOptimize(szResult);
    }
}
// The trapezoid (x^s <= 4.5) and the continued fraction above it.
BENCHMARK_CAPTURE(BM_GerfCalculation, trapezoid_s2_x1, 2.0, 1.0, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GerfCalculation, trapezoid_s1.01_x4.43, 1.01, 4.43, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GerfCalculation, fraction_s2_x3, 2.0, 3.0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GerfCalculation, fraction_s1.01_x100, 1.01, 100.0, 1)->Unit(benchmark::kMicrosecond);

// Rows x = 0, 0.1, ..., 100 for s = 1.01 (the most rows in the trapezoid:
// x <= 4.43) and s = 2, both modes.
void BM_GerfTabulation1001(benchmark::State &state)
{
    const double s = state.range(0) / 100.0;
    const int gerfc = (int)state.range(1);
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_gerf(j * 0.1, s, gerfc);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_GerfTabulation1001)->Args({101, 1})->Args({101, 0})->Args({200, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
