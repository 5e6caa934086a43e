// Time of the hypergeometric kernels: a tail Calculation with
// M = N = s = 10000, n = 1 (about 430 terms, each with coefficient sums of
// 2i and 2(s - i) logarithms; the slowest Calculation measured; goal: well
// under 100 ms), the tail M, N, s, n = 8541, 9404, 9959, 5569, 10.5
// standard deviations above the mean, where the terms still fall slowly at
// the first one below 1e-8 of the first and the pass adds terms after it,
// each the one before times its ratio, until what follows is below 1e-12 of
// the sum; and the kernel calls of 1000-row tail lists at M = N = s = 10000
// from n = 4500 and, in that slow band, at M, N, s = 8541, 9404, 9959 from
// n = 5385, 5 standard deviations above the mean (the shell's file writing
// left out; it takes seconds).
//
// Run: build/tests/programs/CAPRONEL/capronel_benchmark
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_texts.h"
#include "format.h"
#include "hypergeometric_kernel.h"

namespace {

void BM_HypergeometricTailCalculation(benchmark::State &state)
{
    time_texts(state, [] { benchmark::DoNotOptimize(do_calc_hypergeometric_tail(10000, 10000, 10000, 1)); });
}
BENCHMARK(BM_HypergeometricTailCalculation)->Unit(benchmark::kMillisecond);

void BM_HypergeometricTailSlowlyFalling(benchmark::State &state)
{
    time_texts(state, [] { benchmark::DoNotOptimize(do_calc_hypergeometric_tail(8541, 9404, 9959, 5569)); });
}
BENCHMARK(BM_HypergeometricTailSlowlyFalling)->Unit(benchmark::kMillisecond);

void tail_list(benchmark::State &state, int M, int N, int s, int n0)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int n = n0; n < n0 + 1000; n++) {
            std::memset(szResult, 0, sizeof szResult);
            benchmark::DoNotOptimize(do_calc_hypergeometric_tail(M, N, s, n));
        }
    }
    bTabulating = 0;
}

void BM_HypergeometricTailList1000Rows(benchmark::State &state) { tail_list(state, 10000, 10000, 10000, 4500); }
BENCHMARK(BM_HypergeometricTailList1000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HypergeometricTailList1000RowsSlowBand(benchmark::State &state)
{
    tail_list(state, 8541, 9404, 9959, 5385);
}
BENCHMARK(BM_HypergeometricTailList1000RowsSlowBand)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
