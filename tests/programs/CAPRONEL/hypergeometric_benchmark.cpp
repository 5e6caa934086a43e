// Time of the hypergeometric kernels: a tail Calculation with
// M = N = s = 10000, n = 1 (about 430 terms, each with coefficient sums of
// 2i and 2(s - i) logarithms; goal: well under 100 ms), and the kernel calls
// of a 1000-row tail list at M = N = s = 10000 from n = 4500 (the shell's
// file writing left out; it takes seconds).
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

void BM_HypergeometricTailList1000Rows(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int n = 4500; n < 5500; n++) {
            std::memset(szResult, 0, sizeof szResult);
            benchmark::DoNotOptimize(do_calc_hypergeometric_tail(10000, 10000, 10000, n));
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_HypergeometricTailList1000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
