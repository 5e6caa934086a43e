// Time of the binomial kernels: a tail Calculation with n = 10000, k = 1,
// p = 0.5 (about 640 terms, each with its coefficient's two sums of up to
// 10000 logarithms; goal: well under 100 ms), and the kernel calls of a
// 1000-row tail list at n = 10000 from k = 4500 (the shell's file writing
// left out; it takes seconds, each row redoing its terms' coefficient sums).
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

void BM_BinomialTailList1000Rows(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int k = 4500; k < 5500; k++) {
            std::memset(szResult, 0, sizeof szResult);
            benchmark::DoNotOptimize(do_calc_binomial_tail(10000, k, 0.5));
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_BinomialTailList1000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
