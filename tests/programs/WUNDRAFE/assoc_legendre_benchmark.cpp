// Time of one Calculation in each mode and of a 1001-row Tabulation of
// WUNDRAFE in each mode: the kernel, and for a tabulation the points (the
// program's rule), the kernel and the row writer for every row (the
// window and the dialogs are not part of it), here over [-0.998, 0.998]:
// 1001 points strictly inside the cut; and such tabulations at high degree,
// where the values are computed again at a higher precision.
//
// Run: build/tests/programs/WUNDRAFE/wundrafe_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_WUNDRAFE;

namespace {

void set_inputs(int q, double u, double v, double x)
{
    g_desc = &desc_WUNDRAFE;
    *desc_WUNDRAFE.aMode[0].pbFlag = q;
    *desc_WUNDRAFE.aInput[0].pdValue = u;
    *desc_WUNDRAFE.aInput[1].pdValue = v;
    *desc_WUNDRAFE.aInput[2].pdValue = x;
}

void BM_Calculation(benchmark::State &state, int q)
{
    set_inputs(q, 25.5, 49.7, 0.7);
    for (auto _ : state) {
        desc_WUNDRAFE.calc.apfnKernel[q]();
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}
BENCHMARK_CAPTURE(BM_Calculation, P_25_5_49_7_x0_7, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, Q_25_5_49_7_x0_7, 1)->Unit(benchmark::kMicrosecond);

void BM_Tabulation1001Rows(benchmark::State &state, int q)
{
    set_inputs(q, 2.5, 30, 0);
    for (auto _ : state) {
        std::FILE *out = std::tmpfile();
        tabulate_range_rows(out, -0.998, 0.998, 1000);
        std::fclose(out);
    }
}
BENCHMARK_CAPTURE(BM_Tabulation1001Rows, P, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001Rows, Q, 1)->Unit(benchmark::kMillisecond);

// At high degree, where every row is computed again at a higher precision:
// Q of an integer order (its expansion in (1 - x)/2 as the limit at an
// order moved off the integer, the slowest), Q and P of non-integer orders.
void BM_Tabulation1001RowsHighDegree(benchmark::State &state, int q, double u, double v)
{
    set_inputs(q, u, v, 0);
    for (auto _ : state) {
        std::FILE *out = std::tmpfile();
        tabulate_range_rows(out, -0.998, 0.998, 1000);
        std::fclose(out);
    }
}
BENCHMARK_CAPTURE(BM_Tabulation1001RowsHighDegree, Q_5_49_5, 1, 5, 49.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001RowsHighDegree, Q_50_50, 1, 50, 50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001RowsHighDegree, Q_12_75_47_3, 1, 12.75, 47.3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001RowsHighDegree, P_1_6_49, 0, 1.6, 49)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
