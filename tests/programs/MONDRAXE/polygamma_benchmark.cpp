// Time of one Calculation and of a 1001-row Tabulation of MONDRAXE: the
// kernel on the inputs, and for a tabulation the points, the kernel and the
// shell's row writer for every row (no window, no dialogs).
//
// Run: build/tests/programs/MONDRAXE/mondraxe_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_texts.h"
#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_MONDRAXE;

namespace {

// (k, x): the digamma's longest integer sum, the asymptotic series with 100
// recurrence steps, the zeta branch, the digamma next to its zero (summed
// again at a higher precision).
const double kPoints[][2] = {{0, 1000}, {5, 0.1}, {3, 1}, {0, 1.4616321}};

void BM_Calculation(benchmark::State &state)
{
    g_desc = &desc_MONDRAXE;
    const double *p = kPoints[state.range(0)];
    time_texts(state, [&] {
        *desc_MONDRAXE.aInput[0].pdValue = p[0];
        *desc_MONDRAXE.aInput[1].pdValue = p[1];
        desc_MONDRAXE.calc.apfnKernel[0]();
    });
}
BENCHMARK(BM_Calculation)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// x from 0.0000001 to 1000 in 1000 divisions, k = 0 and k = 5.
void BM_Tabulation1001Rows(benchmark::State &state)
{
    g_desc = &desc_MONDRAXE;
    *desc_MONDRAXE.aInput[0].pdValue = (double)state.range(0);
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, 0.0000001, 1000, 1000);
        std::fclose(file);
    }
}
BENCHMARK(BM_Tabulation1001Rows)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

// k = 0, x from 1.461632 to 1.4616323 in 1000 divisions: every row next to
// the digamma's zero, summed again at a higher precision.
void BM_TabulationAcrossZero1001Rows(benchmark::State &state)
{
    g_desc = &desc_MONDRAXE;
    *desc_MONDRAXE.aInput[0].pdValue = 0;
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, 1.461632, 1.4616323, 1000);
        std::fclose(file);
    }
}
BENCHMARK(BM_TabulationAcrossZero1001Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
