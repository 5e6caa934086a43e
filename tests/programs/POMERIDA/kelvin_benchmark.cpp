// Time of one Calculation of the four Kelvin functions, also where the
// values are computed again at a higher precision (next to a zero of kei,
// where the trapezoid integral of ker and kei runs again in MPFR; ber and
// bei of a non-integer order from x = 10, by the ascending series), and of
// the 1001 kernel calls of a tabulation over [0, 100] (the shell's points;
// the file writing is not part of it).
//
// Run: build/tests/programs/POMERIDA/pomerida_benchmark
#include <benchmark/benchmark.h>

#include "format.h"
#include "kelvin_kernel.h"
#include "tab_points.h"

#include <string>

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

// Next to zeros: kei_9.6981328(15.013223) (ker and kei again in MPFR) and
// ber_8.2461835(12.878476) (ber and bei again by the series).
void BM_CalculationNextToZero(benchmark::State &state)
{
    const double v = state.range(0) ? 9.6981328 : 8.2461835;
    const double x = state.range(0) ? 15.013223 : 12.878476;
    for (auto _ : state) {
        do_calc_kelvin(v, x, ber, bei, ker, kei);
        benchmark::DoNotOptimize(ber);
    }
    state.SetLabel(std::string(ber) + " " + kei);
}
BENCHMARK(BM_CalculationNextToZero)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
