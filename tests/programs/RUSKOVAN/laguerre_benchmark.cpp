// Time of one Calculation and of a 1001-row Tabulation of RUSKOVAN: the
// kernel on the inputs, and for a tabulation the points, the kernel and
// the row writer for every row (the window and the dialogs are not part
// of it).
//
// Run: build/tests/programs/RUSKOVAN/ruskovan_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_RUSKOVAN;

namespace {

void set_inputs(double x, double v, double a)
{
    g_desc = &desc_RUSKOVAN;
    *desc_RUSKOVAN.aInput[0].pdValue = x;
    *desc_RUSKOVAN.aInput[1].pdValue = v;
    *desc_RUSKOVAN.aInput[2].pdValue = a;
}

// The longest series: a non-integer degree at x = 100; the polynomial of
// degree 20 there.
void BM_Calculation(benchmark::State &state, double v, double a)
{
    set_inputs(100, v, a);
    for (auto _ : state) {
        desc_RUSKOVAN.calc.apfnKernel[0]();
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}
BENCHMARK_CAPTURE(BM_Calculation, v0_5_a0_x100, 0.5, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, v19_999_a20_x100, 19.999, 20.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculation, v20_a0_x100, 20.0, 0.0)->Unit(benchmark::kMicrosecond);

// Where the 80-bit sum's estimate asks for the sum again: a degree next to
// an integer at x = 100 (the series at a higher working precision, its
// terms up to e^100 over a value of 1e36), and x next to a zero of an
// integer degree (the polynomial as a fraction).
void BM_CalculationAgain(benchmark::State &state, double x, double v, double a)
{
    set_inputs(x, v, a);
    for (auto _ : state) {
        desc_RUSKOVAN.calc.apfnKernel[0]();
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}
BENCHMARK_CAPTURE(BM_CalculationAgain, v3_999999_a0_x100, 100.0, 3.999999, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculationAgain, v19_999999_a20_x100, 100.0, 19.999999, 20.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculationAgain, v20_a14_133806_x25_876754, 25.876754, 20.0, 14.133806)
    ->Unit(benchmark::kMicrosecond);

// 1001 rows over [0, 100] with a non-integer degree.
void BM_Tabulation1001Rows(benchmark::State &state)
{
    set_inputs(0, 0.5, 0);
    for (auto _ : state) {
        std::FILE *out = std::tmpfile();
        tabulate_range_rows(out, 0, 100, 1000);
        std::fclose(out);
    }
}
BENCHMARK(BM_Tabulation1001Rows)->Unit(benchmark::kMillisecond);

// 1001 rows over [17, 62] with large a and v, where the largest term far
// exceeds the value and many rows are summed again at a higher precision.
void BM_Tabulation1001RowsCancelling(benchmark::State &state)
{
    set_inputs(0, 14.338635, 19.565812);
    for (auto _ : state) {
        std::FILE *out = std::tmpfile();
        tabulate_range_rows(out, 17, 62, 1000);
        std::fclose(out);
    }
}
BENCHMARK(BM_Tabulation1001RowsCancelling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
