// Time of one Calculation and of a 1001-row Tabulation in each mode of
// QUEVARLO: the kernel of the mode on the input, and for a tabulation the
// points, the kernel and the shell's row writer for every row (the window
// and the dialogs are not part of it). Each run starts with no value of the
// kernel kept from the one before.
//
// Run: build-<name>/tests/programs/QUEVARLO/quevarlo_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "format.h"
#include "calculator_desc.h"
#include "normal_kernel.h"
#include "shell_state.h"
#include "tabulate_rows.h"

extern const calculator_desc desc_QUEVARLO;

namespace {

// Inputs of one Calculation: the trapezoid's longest run (x near 0), its
// shortest (x just below 3), the continued fraction alone (x = 10, 100);
// percentage points near 1, in the middle, and the smallest allowed.
const double kX[] = {0.001, 0.5, 2.99, 10.0, 100.0};
const double kP[] = {0.999, 0.05, 1e-10, 1e-100};

void calculate(benchmark::State &state, int mode, double value)
{
    g_desc = &desc_QUEVARLO;
    *desc_QUEVARLO.aMode[0].pbFlag = mode;
    for (auto _ : state) {
        state.PauseTiming();
        do_forget_nq_values();
        state.ResumeTiming();
        std::memset(szResult, 0, sizeof szResult);
        *desc_QUEVARLO.aInput[0].pdValue = value;
        desc_QUEVARLO.calc.apfnKernel[mode]();
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}

void BM_CalculationNq(benchmark::State &state) { calculate(state, 0, kX[state.range(0)]); }
BENCHMARK(BM_CalculationNq)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_CalculationPercentagePoint(benchmark::State &state)
{
    calculate(state, 1, kP[state.range(0)]);
}
BENCHMARK(BM_CalculationPercentagePoint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void tabulate(benchmark::State &state, int mode, double dMin, double dMax)
{
    for (auto _ : state) {
        state.PauseTiming();
        do_forget_nq_values();
        state.ResumeTiming();
        std::FILE *file = std::tmpfile();
        tabulate_rows(file, mode, dMin, dMax, 1000);
        std::fclose(file);
    }
}

// The presets of the dialog: x from 0 to 10, Nq(x) from 0.1 to 1.0.
void BM_TabulationNq1001Rows(benchmark::State &state) { tabulate(state, 0, 0.0, 10.0); }
BENCHMARK(BM_TabulationNq1001Rows)->Unit(benchmark::kMillisecond);

void BM_TabulationPercentagePoint1001Rows(benchmark::State &state) { tabulate(state, 1, 0.1, 1.0); }
BENCHMARK(BM_TabulationPercentagePoint1001Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
