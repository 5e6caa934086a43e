// Time of one Calculation of the four Kelvin functions and of the 1001
// kernel calls of a tabulation over [0, 100] (the shell's points; the file
// writing is not part of it).
//
// Run: build/tests/programs/POMERIDA/pomerida_benchmark
#include <benchmark/benchmark.h>

#include "format.h"
#include "kelvin_kernel.h"
#include "tab_points.h"

namespace {

char ber[RESULT_SIZE], bei[RESULT_SIZE], ker[RESULT_SIZE], kei[RESULT_SIZE];

// (order in tenths, x): an integer order (two integrals) and a non-integer
// one (three).
void BM_Calculation(benchmark::State &state)
{
    const double v = state.range(0) / 10.0, x = (double)state.range(1);
    for (auto _ : state) {
        do_calc_kelvin(v, x, ber, bei, ker, kei);
        benchmark::DoNotOptimize(ber);
    }
    state.SetLabel(ker);
}
BENCHMARK(BM_Calculation)->ArgsProduct({{20, 55}, {1, 100}})->Unit(benchmark::kMillisecond);

void BM_Tabulation1001Rows(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const double step = do_tab_step(0, 100, 1000);
    bTabulating = 1;
    for (auto _ : state)
        for (int j = 0; j <= 1000; j++) {
            do_calc_kelvin(v, do_tab_point(j, 1000, 0, 100, step), ber, bei, ker, kei);
            benchmark::DoNotOptimize(ber);
        }
    bTabulating = 0;
}
BENCHMARK(BM_Tabulation1001Rows)->Arg(20)->Arg(55)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
