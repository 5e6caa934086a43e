// Time of a 1001-row tabulation of the lognormal percentage point: the
// dialog's presets (Lq(s;x) from 0.1 to 1.0) at two shapes, the kernel of
// every row at the points the Tabulation command computes (the file and the
// window are not part of it). Each run starts with no normal-integral value
// kept from the one before.
//
// Run: build/tests/programs/DAVESTRO/davestro_benchmark
#include <benchmark/benchmark.h>

#include <cstring>

#include "format.h"
#include "lognormal_kernel.h"
#include "normal_kernel.h"
#include "tab_points.h"

namespace {

void BM_TabulationPercentagePoint1001Rows(benchmark::State &state)
{
    const double s = state.range(0) / 10.0;
    const double dMin = 0.1, dMax = 1.0;
    const int nDiv = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        do_forget_nq_values();
        state.ResumeTiming();
        const double step = do_tab_step(dMin, dMax, nDiv);
        for (int j = 0; j <= nDiv; j++) {
            std::memset(szResult, 0, sizeof szResult);
            double q = do_tab_point(j, nDiv, dMin, dMax, step);
            if (q > 1.0)
                q = 1.0;
            do_calc_lq_percentage_point(s, q);
            benchmark::DoNotOptimize(szResult);
        }
    }
}
// s = 1 and s = 0.5.
BENCHMARK(BM_TabulationPercentagePoint1001Rows)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
