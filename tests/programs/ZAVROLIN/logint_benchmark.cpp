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

// Target: under 2 s. The rows of 1.4513692 to 1.4513693 in 1000 divisions,
// each next to the zero of li, where the series is summed again at a higher
// precision.
void BM_LogintTabulationNextToTheZero(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_logint(1.4513692 + j * 1e-10, 1);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_LogintTabulationNextToTheZero)->Unit(benchmark::kMillisecond);

// Target: under 2 s. The rows of 0.0000023 to 0.0017 in 1000 divisions,
// where the alternating power series is summed again at a higher precision
// (every row below about 0.0016).
void BM_LogintTabulationSmallX(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            do_calc_logint(0.0000023 + j * 1.6977e-6, 1);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_LogintTabulationSmallX)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
