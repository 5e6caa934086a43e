// Time of the negative binomial kernels, which cannot meet 100 ms on these
// paths: the tail x = 1, n = 1000, p = 0.001 (18 413 terms, each redoing its
// coefficient's subtractions), the tail x = 0.001, n = 1000, p = 0.000001
// (the full 20001 terms, "NOT CONVERGED"), the kernel calls of a 1001-row
// term tabulation of x at n = 1000 (goal: under 2 s), and of a 1000-row tail
// list whose rows all reach the term cap (x = 0.000001, p = 0.00001: it takes
// minutes; the shell's file writing left out).
//
// Run: build/tests/programs/FENWORIC/fenworic_benchmark
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_texts.h"
#include "format.h"
#include "negative_binomial_kernel.h"

namespace {

void tail(benchmark::State &state, double x, int n, double p)
{
    time_texts(state, [&] { benchmark::DoNotOptimize(do_calc_nb_tail(x, n, p)); });
}

void BM_NbTail18413Terms(benchmark::State &state) { tail(state, 1, 1000, 0.001); }
BENCHMARK(BM_NbTail18413Terms)->Unit(benchmark::kMillisecond);

void BM_NbTailNotConverged(benchmark::State &state) { tail(state, 0.001, 1000, 0.000001); }
BENCHMARK(BM_NbTailNotConverged)->Unit(benchmark::kMillisecond);

void BM_NbTermTabulation1001Rows(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            std::memset(szResult, 0, sizeof szResult);
            benchmark::DoNotOptimize(do_calc_nb_term(1 + 0.999 * j, 1000, 0.5));
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_NbTermTabulation1001Rows)->Unit(benchmark::kMillisecond);

void BM_NbTailListAtTheCap1000Rows(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int n = 0; n < 1000; n++) {
            std::memset(szResult, 0, sizeof szResult);
            benchmark::DoNotOptimize(do_calc_nb_tail(0.000001, n, 0.00001));
        }
    }
    state.SetLabel(szResult);
    bTabulating = 0;
}
BENCHMARK(BM_NbTailListAtTheCap1000Rows)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
