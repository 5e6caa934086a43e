// Time of one Calculation in each mode and of a 1001-row Tabulation of
// WUNDRAFE in each mode: the kernel, and for a tabulation the points (the
// program's rule), the kernel and the row writer for every row (the
// window and the dialogs are not part of it), here over [-0.998, 0.998]:
// 1001 points strictly inside the cut.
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

}  // namespace

BENCHMARK_MAIN();
