// Time of the exact Bernoulli number kernel from n to its two texts, with no
// painting and Esc never down, for n = 20, 40, 60, 80, 100.
//
// Run: build/tests/programs/RAFTOMIN/raftomin_benchmark
#include <benchmark/benchmark.h>

#include "bernoulli_kernel.h"

namespace {

void BM_BernoulliExact(benchmark::State &state)
{
    char a[302], b[302];
    for (auto _ : state) {
        do_calc_bernoulli_exact(int(state.range(0)), nullptr, nullptr, a, b, sizeof a);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_BernoulliExact)->DenseRange(20, 100, 20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
