// Time of one value of J and N at x = 1000 by each method, and of the 1001
// kernel calls of a tabulation over [0, 1000] (the shell's points; the file
// writing is not part of it).
//
// Run: build/tests/programs/LUMBRISK/lumbrisk_benchmark
#include <benchmark/benchmark.h>

#include "bench_texts.h"
#include "bessel_kernel.h"
#include "bessel_recurrence.h"
#include "format.h"
#include "tab_points.h"

namespace {

// (order in tenths, neumann, recursion)
void BM_Value(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const int neumann = (int)state.range(1), recursion = (int)state.range(2);
    time_texts(state, [&] {
        int status = 0;
        do_calc_bessel(v, 1000, neumann, recursion, &status);
    });
}
BENCHMARK(BM_Value)
    ->Args({70, 0, 1})
    ->Args({70, 1, 1})
    ->Args({5, 1, 1})
    ->Args({70, 0, 0})
    ->Args({70, 1, 0})
    ->Args({5, 1, 0})
    ->Unit(benchmark::kMillisecond);

// N by recursion near an integer order and next to zeros, where the
// reflection formula's estimate sends J_v and J_-v to the higher working
// precision, beside one reflection (N_2.5) and the integer route (N_2); the
// normalisation weights of the 80-bit Miller runs kept between calls (as
// in a tabulation) or computed afresh in every call (fresh: a first
// Calculation, the slowest).
void BM_NearIntegerOrder(benchmark::State &state, double v, double x, bool keep)
{
    do_bessel_recurrence_keep_weights(keep);
    time_texts(state, [&] {
        int status = 0;
        do_calc_bessel(v, x, 1, 1, &status);
    });
    do_bessel_recurrence_keep_weights(true);
}
BENCHMARK_CAPTURE(BM_NearIntegerOrder, precise_2_0000001, 2.0000001, 1000, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerOrder, precise_99_999999, 99.999999, 1000, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerOrder, precise_minus_99_99999_x1000, -99.99999, 1000, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerOrder, precise_53_000172_zero, 53.000172, 327.93174, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerOrder, fresh_2_0000001, 2.0000001, 1000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerOrder, fresh_minus_99_99999, -99.99999, 1000, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerOrder, fresh_0_0000001, 0.0000001, 1000, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerOrder, reflection_2_5, 2.5, 1000, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerOrder, integer_2, 2.0, 1000, true)->Unit(benchmark::kMillisecond);

// A first Calculation of J by recursion at a non-integer order next to
// x = 1000, its normalisation weights computed afresh (the slowest
// Calculation by recursion measured: a sweep of 400 points found it).
void BM_FirstJ(benchmark::State &state, double v, double x)
{
    do_bessel_recurrence_keep_weights(false);
    time_texts(state, [&] {
        int status = 0;
        do_calc_bessel(v, x, 0, 1, &status);
    });
    do_bessel_recurrence_keep_weights(true);
}
BENCHMARK_CAPTURE(BM_FirstJ, fresh_2_4173, 2.4173, 863.79577)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstJ, fresh_7_5, 7.5, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstJ, fresh_minus_27_4565, -27.4565, 991.71342)->Unit(benchmark::kMillisecond);

void BM_Tabulation1001Rows(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const int recursion = (int)state.range(1);
    const double step = do_tab_step(0, 1000, 1000);
    bTabulating = 1;
    for (auto _ : state)
        for (int j = 0; j <= 1000; j++) {
            int status = 0;
            do_calc_bessel(v, do_tab_point(j, 1000, 0, 1000, step), 0, recursion, &status);
            benchmark::DoNotOptimize(szResult);
        }
    bTabulating = 0;
}
// J_7 and J_7.5 by recursion; J_7 by integrals.
BENCHMARK(BM_Tabulation1001Rows)
    ->Args({70, 1})
    ->Args({75, 1})
    ->Args({70, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// J_7.5 by recursion over [0, 1000] in 1000 divisions, side by side: the
// normalisation weights Gamma(k + 0.5)/k! of the Miller run computed afresh
// in every call, as before they were kept, and kept between the calls (the
// first call computes them).
void BM_Tabulation1001RowsWeights(benchmark::State &state, bool keep)
{
    const double step = do_tab_step(0, 1000, 1000);
    bTabulating = 1;
    for (auto _ : state) {
        do_bessel_recurrence_keep_weights(keep);
        for (int j = 0; j <= 1000; j++) {
            int status = 0;
            do_calc_bessel(7.5, do_tab_point(j, 1000, 0, 1000, step), 0, 1, &status);
            benchmark::DoNotOptimize(szResult);
        }
    }
    do_bessel_recurrence_keep_weights(true);
    bTabulating = 0;
}
BENCHMARK_CAPTURE(BM_Tabulation1001RowsWeights, j7_5_weights_afresh, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001RowsWeights, j7_5_weights_kept, true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
