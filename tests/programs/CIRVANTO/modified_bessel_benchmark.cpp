// Time of one value of I and K at x = 100 by each method, and of the 1001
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
