// Time of one Calculation and of a 1001-row Tabulation of GALPINEX: the
// kernel on the inputs, and for a tabulation the points, the kernel and
// the row writer for every row (the window and the dialogs are not part
// of it).
//
// Run: build/tests/programs/GALPINEX/galpinex_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_GALPINEX;

namespace {

double &input(int i) { return *desc_GALPINEX.aInput[i].pdValue; }

// A polynomial order, the Kummer series just below the switch and the
// asymptotic series just above it.
void BM_Calculation(benchmark::State &state, double x, double v)
{
    g_desc = &desc_GALPINEX;
    input(0) = x;
    input(1) = v;
    for (auto _ : state) {
        desc_GALPINEX.calc.apfnKernel[0]();
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}
BENCHMARK_CAPTURE(BM_Calculation, v20_x100, 100.0, 20.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, v19_5_x6_3, 6.3, 19.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, v19_5_x6_31, 6.31, 19.5)->Unit(benchmark::kMicrosecond);
// Where the 80-bit estimate asks for the sum again: the Kummer form at a
// higher precision next to a zero and where its halves cancel (a small
// order just below 6.3), the asymptotic series next to a zero, the
// polynomial as a fraction next to a zero, the cosine at x = 0.
BENCHMARK_CAPTURE(BM_Calculation, again_v6_2665204_x3_441422, 3.441422, 6.2665204)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, again_v0_125454_x6_1452195, 6.1452195, 0.125454)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, again_v17_475021_x7_0089818, 7.0089818, 17.475021)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, again_v20_x6_5094206, 6.5094206, 20.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, again_v18_999999_x0, 0.0, 18.999999)->Unit(benchmark::kMicrosecond);

// 1001 rows over the whole range, a non-integer order on both sides of 6.3.
void BM_Tabulation1001Rows(benchmark::State &state)
{
    g_desc = &desc_GALPINEX;
    input(1) = 19.5;
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, 0, 100, 1000);
        std::fclose(file);
    }
}
BENCHMARK(BM_Tabulation1001Rows)->Unit(benchmark::kMillisecond);

// 1001 rows over [0, 9] with v = 17.928505, which pass all the zeros: many
// rows summed again at a higher precision.
void BM_Tabulation1001RowsZeros(benchmark::State &state)
{
    g_desc = &desc_GALPINEX;
    input(1) = 17.928505;
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, 0, 9, 1000);
        std::fclose(file);
    }
}
BENCHMARK(BM_Tabulation1001RowsZeros)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
