// Time of one Calculation of the four Kelvin functions, also where a value
// is computed again at a higher precision (next to a zero, where its text is
// in doubt: ber and bei by their ascending series, ker and kei by that of
// K_v, the slowest near x = 100 where the series cancel most), and of the
// 1001 kernel calls of a tabulation (the shell's points; the file writing
// is not part of it): over [0, 100], and across zeros of ker and kei.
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

// Next to zeros, the decimals nearest to them.
struct near_zero {
    double v, x;
};
const near_zero kNearZeros[] = {
    {8.2461835, 12.878476},   // ber: ber and bei again by the series
    {9.6981328, 15.013223},   // kei: ker and kei again by the series of K_v
    {9.9999999, 98.909264},   // ker next to x = 100, an order next to 10
    {0.0000001, 99.410754},   // ker next to x = 100, an order next to 0
    {9.9999999, 97.78547},    // bei next to x = 100
};

void BM_CalculationNextToZero(benchmark::State &state)
{
    const near_zero &p = kNearZeros[state.range(0)];
    for (auto _ : state) {
        do_calc_kelvin(p.v, p.x, ber, bei, ker, kei);
        benchmark::DoNotOptimize(ber);
    }
    state.SetLabel(std::string(ber) + " " + bei + " " + ker + " " + kei);
}
BENCHMARK(BM_CalculationNextToZero)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void tabulate(benchmark::State &state, double v, double lo, double hi)
{
    const double step = do_tab_step(lo, hi, 1000);
    bTabulating = 1;
    for (auto _ : state)
        for (int j = 0; j <= 1000; j++) {
            do_calc_kelvin(v, do_tab_point(j, 1000, lo, hi, step), ber, bei, ker, kei);
            benchmark::DoNotOptimize(ber);
        }
    bTabulating = 0;
}

void BM_Tabulation1001Rows(benchmark::State &state) { tabulate(state, state.range(0) / 10.0, 0, 100); }
BENCHMARK(BM_Tabulation1001Rows)->Arg(20)->Arg(55)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1000 divisions over narrow ranges: across a zero of ker_5 at 6.7444748
// (every row within 0.0006 of it), across one of kei_9.85389 at 38.527833,
// and ber and bei of order 9.5 from x = 10 to 11, where the first try's
// end-point error leaves every row to the series.
struct narrow_table {
    double v, lo, hi;
};
const narrow_table kNarrowTables[] = {
    {5, 6.744328, 6.745328},
    {9.85389, 38.527, 38.528},
    {9.5, 10, 11},
};

void BM_TabulationNarrow(benchmark::State &state)
{
    const narrow_table &t = kNarrowTables[state.range(0)];
    tabulate(state, t.v, t.lo, t.hi);
}
BENCHMARK(BM_TabulationNarrow)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
