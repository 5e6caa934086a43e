// TANQUILO's kernel: one Calculation for each method and 1001-row
// tabulations, the kernel at each point as the tabulation runs it.
#include <benchmark/benchmark.h>

#include "format.h"
#include "gexpint_kernel.h"

namespace {

// Integer s (E1 and the continued fraction) and s < 1 (the incomplete gamma
// function): target well under 100 ms.
void BM_GexpintCalculation(benchmark::State &state, double s, double x)
{
    for (auto _ : state) {
        do_calc_gexpint(s, x);
        benchmark::DoNotOptimize(szResult);
    }
}
BENCHMARK_CAPTURE(BM_GexpintCalculation, s1_x1, 1.0, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GexpintCalculation, s10_x1, 10.0, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GexpintCalculation, s0.5_x1, 0.5, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GexpintCalculation, sminus10_x1000, -10.0, 1000.0)->Unit(benchmark::kMicrosecond);
// Non-integer s > 1: the quadrature, about 400000 80-bit logarithms and
// exponentials (some 100 ms); a tabulation costs this per point.
BENCHMARK_CAPTURE(BM_GexpintCalculation, s1.5_x1, 1.5, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GexpintCalculation, s7.3_x1000, 7.3, 1000.0)->Unit(benchmark::kMillisecond);

// Target: under 2 s. Rows x = 0, 1, ..., 1000 for an integer s.
void BM_GexpintTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_gexpint((double)state.range(0), (double)j);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_GexpintTabulation1001)->Arg(1)->Arg(10)->Arg(-3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
