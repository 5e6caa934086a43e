// The cost of Miller's recurrence for an integer and a non-integer order:
// the non-integer one calls do_log_gamma twice per even order.
#include <benchmark/benchmark.h>

#include "bessel_recurrence.h"

namespace {

void BM_JMiller(benchmark::State &state)
{
    const double v = state.range(0) / 10.0, x = (double)state.range(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(do_bessel_j_miller(v, x));
}

}  // namespace

// Orders 7 and 7.5 (in tenths), x = 10, 100, 1000.
BENCHMARK(BM_JMiller)
    ->ArgsProduct({{70, 75}, {10, 100, 1000}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
