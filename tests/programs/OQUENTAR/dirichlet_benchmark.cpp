// Time of one Calculation and of a 1001-row Tabulation of OQUENTAR: the
// kernel on the input, and for a tabulation the points with the program's
// point rule, the kernel and its row writer for every row (no window, no
// dialogs).
//
// Run: build/tests/programs/OQUENTAR/oquentar_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_OQUENTAR;

namespace {

// x = 0.5 (three sums), x = -100 (three sums and ln Gamma(101)), x = 2.
const double kX[] = {0.5, -100, 2};

void BM_Calculation(benchmark::State &state)
{
    g_desc = &desc_OQUENTAR;
    for (auto _ : state) {
        *desc_OQUENTAR.aInput[0].pdValue = kX[state.range(0)];
        desc_OQUENTAR.calc.apfnKernel[0]();
        benchmark::DoNotOptimize(desc_OQUENTAR.aResult[0].pszResult);
    }
    state.SetLabel(desc_OQUENTAR.aResult[0].pszResult);
}
BENCHMARK(BM_Calculation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// x from -100 to 100 in 1000 divisions.
void BM_Tabulation1001Rows(benchmark::State &state)
{
    g_desc = &desc_OQUENTAR;
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, -100, 100, 1000);
        std::fclose(file);
    }
}
BENCHMARK(BM_Tabulation1001Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
