// Time of one Calculation and of a 1001-row Tabulation in each mode of
// NUVELTRA: the kernel on the inputs, and for a tabulation the points, the
// kernel and the shell's row writer for every row (no window, no dialogs).
//
// Run: build/tests/programs/NUVELTRA/nuveltra_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_texts.h"
#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_NUVELTRA;

namespace {

// (x, a): the Riemann zeta at 2, a small x with a small a, the largest x,
// next to the pole with a small; next to the zero of Z at a = 0.25 and of
// dZ/dx at a = 0.5 (summed again at a higher precision in their mode).
const double kPoints[][2] = {{2, 1}, {0.5, 0.25}, {100, 10}, {1.5, 0.0000001}, {0.6108186, 0.25}, {1.6760815, 0.5}};

void calculate(benchmark::State &state, int mode)
{
    g_desc = &desc_NUVELTRA;
    *desc_NUVELTRA.aMode[0].pbFlag = mode;
    const double *p = kPoints[state.range(0)];
    time_texts(state, [&] {
        *desc_NUVELTRA.aInput[0].pdValue = p[0];
        *desc_NUVELTRA.aInput[1].pdValue = p[1];
        desc_NUVELTRA.calc.apfnKernel[mode]();
    });
}

void BM_CalculationZ(benchmark::State &state) { calculate(state, 0); }
BENCHMARK(BM_CalculationZ)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_CalculationDZ(benchmark::State &state) { calculate(state, 1); }
BENCHMARK(BM_CalculationDZ)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// x from 0 to 100 in 1000 divisions with a = 0.5, as the Tabulation command
// computes the rows.
void tabulate(benchmark::State &state, int mode, double a = 0.5, double dMin = 0, double dMax = 100)
{
    g_desc = &desc_NUVELTRA;
    *desc_NUVELTRA.aMode[0].pbFlag = mode;
    *desc_NUVELTRA.aInput[1].pdValue = a;
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, dMin, dMax, 1000);
        std::fclose(file);
    }
}

void BM_TabulationZ1001Rows(benchmark::State &state) { tabulate(state, 0); }
BENCHMARK(BM_TabulationZ1001Rows)->Unit(benchmark::kMillisecond);

void BM_TabulationDZ1001Rows(benchmark::State &state) { tabulate(state, 1); }
BENCHMARK(BM_TabulationDZ1001Rows)->Unit(benchmark::kMillisecond);

// Every row next to a zero, summed again at a higher precision: Z with
// a = 0.25 from 0.6108185 to 0.6108186, Z with a = 0.5 from 0 to 0.0000001,
// dZ/dx with a = 0.5 from 1.6760815 to 1.6760816.
void BM_TabulationZAcrossZero1001Rows(benchmark::State &state) { tabulate(state, 0, 0.25, 0.6108185, 0.6108186); }
BENCHMARK(BM_TabulationZAcrossZero1001Rows)->Unit(benchmark::kMillisecond);

void BM_TabulationZSmallX1001Rows(benchmark::State &state) { tabulate(state, 0, 0.5, 0, 0.0000001); }
BENCHMARK(BM_TabulationZSmallX1001Rows)->Unit(benchmark::kMillisecond);

void BM_TabulationDZAcrossZero1001Rows(benchmark::State &state) { tabulate(state, 1, 0.5, 1.6760815, 1.6760816); }
BENCHMARK(BM_TabulationDZAcrossZero1001Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
