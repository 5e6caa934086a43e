// Time of the binomial kernels: a tail Calculation with n = 10000, k = 1,
// p = 0.5 (about 640 terms, each with its coefficient's two sums of up to
// 10000 logarithms; goal: well under 100 ms), the slowest Calculation
// measured, n = 10000, k = 6000, p = 0.85 (about 480 terms with
// coefficients of k up to 8700), the tail n = 9416, k = 5330, p =
// 0.51810484, 9.3 standard deviations above the mean, where the terms still
// fall slowly at the first one below 1e-8 of the first and the pass adds
// terms after it, each the one before times its ratio, until what follows
// is below 1e-12 of the sum; and the kernel calls of 1000-row tail lists at
// n = 10000 from k = 4500 and, in that slow band, at p = 0.51810484 from
// k = 5430, 5 standard deviations above the mean (the shell's file writing
// left out; it takes seconds, each row redoing its terms' coefficient
// sums).
//
// Run: build/tests/programs/VORSAMIK/vorsamik_benchmark
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_texts.h"
#include "binomial_kernel.h"
#include "format.h"

namespace {

void BM_BinomialTailCalculation(benchmark::State &state)
{
    time_texts(state, [] { benchmark::DoNotOptimize(do_calc_binomial_tail(10000, 1, 0.5)); });
}
BENCHMARK(BM_BinomialTailCalculation)->Unit(benchmark::kMillisecond);

void BM_BinomialTailSlowestCalculation(benchmark::State &state)
{
    time_texts(state, [] { benchmark::DoNotOptimize(do_calc_binomial_tail(10000, 6000, 0.85)); });
}
BENCHMARK(BM_BinomialTailSlowestCalculation)->Unit(benchmark::kMillisecond);

void BM_BinomialTailSlowlyFalling(benchmark::State &state)
{
    time_texts(state, [] { benchmark::DoNotOptimize(do_calc_binomial_tail(9416, 5330, 0.51810484)); });
}
BENCHMARK(BM_BinomialTailSlowlyFalling)->Unit(benchmark::kMillisecond);

void tail_list(benchmark::State &state, int k0, double p)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int k = k0; k < k0 + 1000; k++) {
            std::memset(szResult, 0, sizeof szResult);
            benchmark::DoNotOptimize(do_calc_binomial_tail(10000, k, p));
        }
    }
    bTabulating = 0;
}

void BM_BinomialTailList1000Rows(benchmark::State &state) { tail_list(state, 4500, 0.5); }
BENCHMARK(BM_BinomialTailList1000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BinomialTailList1000RowsSlowBand(benchmark::State &state) { tail_list(state, 5430, 0.51810484); }
BENCHMARK(BM_BinomialTailList1000RowsSlowBand)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
