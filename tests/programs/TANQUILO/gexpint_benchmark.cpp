// TANQUILO's kernel: one Calculation for each method and 1001-row
// tabulations, the kernel at each point as the tabulation runs it.
#include <benchmark/benchmark.h>

#include "format.h"
#include "gexpint_kernel.h"
#include "quadrature_before.h"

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
// Non-integer s > 1: the quadrature of 400000 points (some 10 ms); a
// tabulation costs this per point.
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

// Target: under 2 s. Rows of 1000 divisions where a difference is taken
// again at a higher precision: s = 1 from 12 to 13 (the alternating series of
// E1) and s = 0.9999999 from 0 to 1 (Gamma(1-s) - gamma(1-s,x)), x = 0 the
// +infinity row.
void BM_GexpintTabulationPrecise(benchmark::State &state, double s, double lo)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_gexpint(s, (lo * 1000 + j) / 1e3);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK_CAPTURE(BM_GexpintTabulationPrecise, s1_x12to13, 1.0, 12.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GexpintTabulationPrecise, s0.9999999_x0to1, 0.9999999, 0.0)->Unit(benchmark::kMillisecond);

// One quadrature point-by-point as before and along blocks as now, at a
// point of the slowest tabulation and where the blocks are cut short or
// down to single points (tiny x).
void BM_Quadrature(benchmark::State &state, bool before, double s, double x)
{
    for (auto _ : state) {
        int iCalcError = 0;
        benchmark::DoNotOptimize(before ? do_gexpint_quadrature_before(s, x)
                                        : do_gexpint_quadrature(s, x, &iCalcError));
    }
}
BENCHMARK_CAPTURE(BM_Quadrature, before_s1.5_x1, true, 1.5, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quadrature, after_s1.5_x1, false, 1.5, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quadrature, before_s1.5_x1e-7, true, 1.5, 0.0000001)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quadrature, after_s1.5_x1e-7, false, 1.5, 0.0000001)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quadrature, before_s1.0001_x0.001, true, 1.0001, 0.001)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quadrature, after_s1.0001_x0.001, false, 1.0001, 0.001)->Unit(benchmark::kMillisecond);

// The slowest tabulation: s = 1.5, x 1 ... 11 in 1000 divisions, every row
// a quadrature of 400000 points: the integrand point by point as before and
// along blocks of points as now (gexpint_kernel_test.cpp: the same integral
// to the rounding, the same text). Target: at least 5 times faster, or under
// 5 s.
void BM_QuadratureTabulation1001(benchmark::State &state, bool before)
{
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            const double x = 1 + j * 0.01;
            int iCalcError = 0;
            benchmark::DoNotOptimize(before ? do_gexpint_quadrature_before(1.5, x)
                                            : do_gexpint_quadrature(1.5, x, &iCalcError));
        }
    }
}
BENCHMARK_CAPTURE(BM_QuadratureTabulation1001, before, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_QuadratureTabulation1001, after, false)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
