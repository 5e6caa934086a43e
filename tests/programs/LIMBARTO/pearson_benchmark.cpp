// Time of one Calculation and of a 1001-row Tabulation of LIMBARTO: the
// kernel on the inputs, and for a tabulation the points, the kernel and the
// shell's row writer for every row (no window, no dialogs). Each point pays
// two back-shifts of about 10^4 logarithms and arguments.
//
// Run: build/tests/programs/LIMBARTO/limbarto_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_texts.h"
#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_LIMBARTO;

namespace {

const double kPoints[][2] = {{1, 1}, {100, 100}, {0.5, 0.5}};

void BM_Calculation(benchmark::State &state)
{
    g_desc = &desc_LIMBARTO;
    const double *p = kPoints[state.range(0)];
    time_texts(state, [&] {
        *desc_LIMBARTO.aInput[0].pdValue = p[0];
        *desc_LIMBARTO.aInput[1].pdValue = p[1];
        desc_LIMBARTO.calc.apfnKernel[0]();
    });
}
BENCHMARK(BM_Calculation)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// x from 0 to 100 in 1000 divisions with a = 1.
void BM_Tabulation1001Rows(benchmark::State &state)
{
    g_desc = &desc_LIMBARTO;
    *desc_LIMBARTO.aInput[0].pdValue = 1;
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, 0, 100, 1000);
        std::fclose(file);
    }
}
BENCHMARK(BM_Tabulation1001Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
