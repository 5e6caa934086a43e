// Time of the exact Euler number kernel from n to its text, with no
// painting and Esc never down, for n = 20, 40, 60, 80, 100.
//
// Run: build/tests/programs/YORMELAN/yormelan_benchmark
#include <benchmark/benchmark.h>

#include "euler_kernel.h"

namespace {

void BM_EulerExact(benchmark::State &state)
{
    char result[302];
    for (auto _ : state) {
        do_calc_euler_exact(int(state.range(0)), nullptr, nullptr, result, sizeof result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_EulerExact)->DenseRange(20, 100, 20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
