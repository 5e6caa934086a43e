// Time of one Calculation of the bivariate normal integral (goal: under
// 20 ms) at ordinary points, in the far tail, next to r = 1 and r = -1, at
// the cut-off and at the smallest h and k (the widest integrand), and of a
// 1001-row tabulation over h (goal: under 3 s), the kernel of every row at
// the points the Tabulation command computes (the file and the window are
// not part of it).
//
// Run: build/tests/programs/UVARNELL/uvarnell_benchmark
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_texts.h"
#include "bivariate_kernel.h"
#include "format.h"
#include "tab_points.h"

namespace {

struct point {
    double h, k, r;
};
const point kPoints[] = {
    {1, 2, 0.9},            // ordinary
    {100, 100, 0},          // 1.8E-4348
    {100, 99.9, 0.9999},    // next to r = 1
    {0, 2, -0.9999},        // next to r = -1
    {100, 100, -0.5},       // every value cut off
    {1e-7, 1e-7, 0.3},      // the widest integrand
};

void BM_Calculation(benchmark::State &state)
{
    const point &p = kPoints[state.range(0)];
    time_texts(state, [&] { do_calc_nq_bivariate(p.h, p.k, p.r); });
}
BENCHMARK(BM_Calculation)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// h from 0 to 10 (the dialog's presets) or 0 to 100, with k and r fixed.
struct tabulation {
    double hmax, k, r;
};
const tabulation kTabulations[] = {{10, 0.5, 0.25}, {100, 100, 0.9999}, {100, 1, -0.9}};

void BM_Tabulation1001Rows(benchmark::State &state)
{
    const tabulation &t = kTabulations[state.range(0)];
    const int nDiv = 1000;
    for (auto _ : state) {
        const double step = do_tab_step(0, t.hmax, nDiv);
        for (int j = 0; j <= nDiv; j++) {
            std::memset(szResult, 0, sizeof szResult);
            do_calc_nq_bivariate(do_tab_point(j, nDiv, 0, t.hmax, step), t.k, t.r);
            benchmark::DoNotOptimize(szResult);
        }
    }
}
BENCHMARK(BM_Tabulation1001Rows)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
