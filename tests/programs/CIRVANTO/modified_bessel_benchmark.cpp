// Time of one value of I and K at x = 100 by each method, of K by recursion
// below x = 11 on either side of the switch to the integral, and of the 1001
// kernel calls of a tabulation over [0, 100] (the shell's points; the file
// writing is not part of it).
//
// Run: build/tests/programs/CIRVANTO/cirvanto_benchmark
#include <benchmark/benchmark.h>

#include "bench_texts.h"
#include "modified_bessel_kernel.h"
#include "format.h"
#include "tab_points.h"

namespace {

// (order in tenths, k_mode, recursion)
void BM_Value(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const int k_mode = (int)state.range(1), recursion = (int)state.range(2);
    time_texts(state, [&] {
        int status = 0;
        do_calc_modified_bessel(v, 100, k_mode, recursion, &status);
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

// K by recursion below x = 11: (order in millionths, x in hundredths). The
// reflection formula where it holds its digits (K_2.01(4), K_50.5(10.99));
// the K integral where it would cancel (K_2.01(10.99), K_0.3(10.99),
// K_99.000001(10.8)).
void BM_KRecursionBelowEleven(benchmark::State &state)
{
    const double v = state.range(0) / 1e6, x = state.range(1) / 100.0;
    time_texts(state, [&] {
        int status = 0;
        do_calc_modified_bessel(v, x, 1, 1, &status);
    });
}
BENCHMARK(BM_KRecursionBelowEleven)
    ->Args({2010000, 400})
    ->Args({50500000, 1099})
    ->Args({2010000, 1099})
    ->Args({300000, 1099})
    ->Args({99000001, 1080})
    ->Unit(benchmark::kMillisecond);

// (order in tenths, k_mode, recursion): the 1001 kernel calls of a table.
void BM_Tabulation1001Rows(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const int k_mode = (int)state.range(1), recursion = (int)state.range(2);
    const double step = do_tab_step(0, 100, 1000);
    bTabulating = 1;
    for (auto _ : state)
        for (int j = 0; j <= 1000; j++) {
            int status = 0;
            do_calc_modified_bessel(v, do_tab_point(j, 1000, 0, 100, step), k_mode, recursion, &status);
            benchmark::DoNotOptimize(szResult);
        }
    bTabulating = 0;
}
BENCHMARK(BM_Tabulation1001Rows)
    ->Args({70, 0, 1})
    ->Args({70, 1, 1})
    ->Args({75, 1, 1})
    ->Args({70, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
