// ARDMOVEX's kernel: a Calculation and a 1001-row tabulation.
#include <benchmark/benchmark.h>

#include "format.h"
#include "sievert_kernel.h"

namespace {

// Target: well under 100 ms. x = 1, u = 90: both pieces, 20002 points.
void BM_SievertCalculation(benchmark::State &state)
{
    for (auto _ : state) {
        do_sievert_integral(1, 90);
        benchmark::DoNotOptimize(szResult);
    }
}
BENCHMARK(BM_SievertCalculation)->Unit(benchmark::kMicrosecond);

// Target: under 2 s. x = 0 .. 100 in 1000 divisions, u = 90.
void BM_SievertTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_sievert_integral(j * 0.1, 90);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_SievertTabulation1001)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
