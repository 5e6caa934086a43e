// The two costliest calls of the Gauss hypergeometric routines: a
// Legendre-type series at z = 0.998 (2000 terms, then a failing limit) and
// z = -100 (a failing limit pass, then Pfaff's series).
#include <benchmark/benchmark.h>

#include "hyp2f1.h"

namespace {

void BM_Hyp2f1(benchmark::State &state, double z, double a, double b, double c)
{
    for (auto _ : state) {
        iCalcError = 0;
        benchmark::DoNotOptimize(do_hyp2f1(z, a, b, c));
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Hyp2f1, legendre_z0998, 0.998, -0.25, 0.75, 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hyp2f1, pfaff_zm100, -100.0, 1.0, 1.0, 2.0)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
