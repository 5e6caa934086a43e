// Time of the exact binomial coefficient kernel from (m, k) to its value,
// with no painting: the integer cases set beside Python's math.comb, and a
// value that fills all 900 fraction places.
//
// Run: build/tests/programs/KOSTRAVI/kostravi_benchmark
#include <benchmark/benchmark.h>

#include "binomial_kernel.h"

namespace {

void exact(benchmark::State &state, double m, int k)
{
    for (auto _ : state) benchmark::DoNotOptimize(do_calc_binomial_exact(k, m, nullptr));
}

void BM_Exact_100_50(benchmark::State &state) { exact(state, 100, 50); }
void BM_Exact_200_100(benchmark::State &state) { exact(state, 200, 100); }
void BM_Exact_400_200(benchmark::State &state) { exact(state, 400, 200); }
void BM_Exact_400_49(benchmark::State &state) { exact(state, 400, 49); }
void BM_Exact_third_200(benchmark::State &state) { exact(state, 0.3333333, 200); }
BENCHMARK(BM_Exact_100_50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exact_200_100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exact_400_200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exact_400_49)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exact_third_200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
