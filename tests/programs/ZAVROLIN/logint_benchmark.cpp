// ZAVROLIN's kernel: one Calculation in the integration mode and a 1001-row
// tabulation (the series mode at each point, as the tabulation runs it).
#include <benchmark/benchmark.h>

#include "format.h"
#include "logint_kernel.h"

namespace {

// Target: well under 100 ms (100001 library exponentials).
void BM_LogintIntegration(benchmark::State &state)
{
    const double x = state.range(0) / 1000.0;
    for (auto _ : state) {
        do_calc_logint(x, 0);
        benchmark::DoNotOptimize(szResult);
    }
}
BENCHMARK(BM_LogintIntegration)->Arg(5)->Arg(10000000)->Unit(benchmark::kMillisecond);

// Target: under 2 s. ZAVROLIN's default rows x = 1 .. 1001 in the series mode.
void BM_LogintTabulation1001(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_logint(1.0 + j, 1);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_LogintTabulation1001)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
