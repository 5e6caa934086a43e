// The cost of PALVIRET's z-transformation path: one Calculation's interval
// in each mode (the r interval is a formula, the rho interval two decimal
// searches), and a 1001-row tabulation of -1 ... 1 run through the
// description as the Tabulation runs it (the row kernel of the mode on the
// tabulated input's pdValue, the bounds in the tabulation's form), without
// the file.
//
// Run: build/tests/programs/PALVIRET/palviret_benchmark (with the exact
// intervals' benchmark, whose file holds the main).
#include <benchmark/benchmark.h>

#include "calculator_desc.h"
#include "fisher_interval_kernel.h"
#include "format.h"

extern const calculator_desc desc_PALVIRET;

namespace {

template <bool RhoMode>
void BM_FisherCalculation(benchmark::State &state)
{
    const int N = (int)state.range(0);
    for (auto _ : state) {
        correlation_bounds bounds{};
        if (RhoMode)
            do_fisher_rho_interval(bounds, N, 95, 0.3);
        else
            do_fisher_r_interval(bounds, N, 95, 0.3);
        benchmark::DoNotOptimize(bounds);
    }
}
BENCHMARK(BM_FisherCalculation<false>)->Arg(26)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FisherCalculation<true>)->Arg(26)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Mode 0 rho, mode 1 r; N = 26 from the list's start, c = 95.
void BM_Tabulation1001(benchmark::State &state)
{
    const calculator_desc &d = desc_PALVIRET;
    const int mode = (int)state.range(0);
    *d.aMode[0].pbFlag = mode;
    *d.aInput[0].pdValue = 26;
    *d.aInput[1].pdValue = 95;
    double *point = d.aInput[2].pdValue;
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            for (const result_desc &r : d.aResult)
                r.pszResult[0] = '\0';
            *point = (double)(2 * j) / 1000 - 1;
            d.calc.apfnKernel[mode]();
            benchmark::DoNotOptimize(d.aResult[0].pszResult[0]);
        }
    }
    bTabulating = 0;
    *d.aMode[0].pbFlag = 0;
}
BENCHMARK(BM_Tabulation1001)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
