// Time of one Calculation at v = 99.5 in each mode and of a 1001-row
// Tabulation of ZIMBRALO in each mode: the kernel, and for a tabulation the
// points (with the program's point rule), the kernel and the row writer for
// every row (the window and the dialogs are not part of it); and
// tabulations at other degrees, integer and not.
//
// Run: build/tests/programs/ZIMBRALO/zimbralo_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_ZIMBRALO;

namespace {

void set_inputs(int q, double v, double x)
{
    g_desc = &desc_ZIMBRALO;
    *desc_ZIMBRALO.aMode[0].pbFlag = q;
    *desc_ZIMBRALO.aInput[0].pdValue = v;
    *desc_ZIMBRALO.aInput[1].pdValue = x;
}

void BM_Calculation(benchmark::State &state, int q)
{
    set_inputs(q, 99.5, 0.7);
    for (auto _ : state) {
        desc_ZIMBRALO.calc.apfnKernel[q]();
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}
BENCHMARK_CAPTURE(BM_Calculation, P_v99_5_x0_7, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, Q_v99_5_x0_7, 1)->Unit(benchmark::kMicrosecond);

// 1001 rows from -1 to 1 at v = 99.5 (Q's rows next to +-1 run the series to
// their cap).
void BM_Tabulation1001Rows(benchmark::State &state, int q)
{
    set_inputs(q, 99.5, 0);
    for (auto _ : state) {
        std::FILE *out = std::tmpfile();
        tabulate_range_rows(out, -1, 1, 1000);
        std::fclose(out);
    }
}
BENCHMARK_CAPTURE(BM_Tabulation1001Rows, P, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001Rows, Q, 1)->Unit(benchmark::kMillisecond);

// Other degrees, where rows are computed again at a higher precision: Q of
// an integer degree (above x = 0.5 the limit at an order moved off 0), P_100
// (its rows next to zeros), Q and P of a low degree.
void BM_Tabulation1001RowsDegree(benchmark::State &state, int q, double v)
{
    set_inputs(q, v, 0);
    for (auto _ : state) {
        std::FILE *out = std::tmpfile();
        tabulate_range_rows(out, -1, 1, 1000);
        std::fclose(out);
    }
}
BENCHMARK_CAPTURE(BM_Tabulation1001RowsDegree, Q_40, 1, 40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001RowsDegree, Q_100, 1, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001RowsDegree, P_100, 0, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001RowsDegree, Q_1_5, 1, 1.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation1001RowsDegree, P_15_3, 0, 15.3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
