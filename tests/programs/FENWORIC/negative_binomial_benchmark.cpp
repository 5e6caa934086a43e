// Time of the negative binomial kernels, which cannot meet 100 ms on these
// paths: the tail x = 1, n = 1000, p = 0.001 (18 413 terms, each redoing its
// coefficient's subtractions), the tail x = 0.001, n = 1000, p = 0.000001
// (the full 20001 terms, "NOT CONVERGED"), the kernel calls of a 1001-row
// term tabulation of x at n = 1000 (goal: under 2 s), and of a 1000-row tail
// list whose rows all reach the term cap (x = 0.000001, p = 0.00001), summed
// as before and answered by the cap's bound; the shell's file writing left
// out. Besides, the slowly falling tail x = 0.000001, n = 1, p = 0.00043
// (goal: under 100 ms, the terms past its first small one added), and the
// slowest 1000-row tail lists found.
//
// Run: build/tests/programs/FENWORIC/fenworic_benchmark
#include <benchmark/benchmark.h>

#include <cmath>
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

// Terms that fall slowly: 19 825 terms to the first below 1e-8 of the first,
// then about 32 000 more, each the one before times its ratio, until what
// still follows is below 1e-12 of the sum.
void BM_NbTailSlowlyFalling(benchmark::State &state) { tail(state, 0.000001, 1, 0.00043); }
BENCHMARK(BM_NbTailSlowlyFalling)->Unit(benchmark::kMillisecond);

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

// The tail as it was: every upper pass summed to its stop or its cap.
discrete_outcome nb_tail_before(double x, int n, double p)
{
    const double m = std::floor((double)((1.0L - p) * x / p));
    if (n == 0 || (double)n < m)
        return do_nb_tail(x, n, p);  // exactly 1, or the lower pass: unchanged
    return do_nb_upper_pass(x, n, p);
}

// The 1000-row tail list x = 0.000001, p = 0.00001, n 0 ... 999, whose rows
// 1 ... 999 all end at the term cap: before (20001 terms a row) and after
// (the bound answers "NOT CONVERGED" at once), side by side; the texts the
// same (negative_binomial_kernel_test.cpp).
void BM_NbTailListAtTheCap1000Rows(benchmark::State &state, bool before)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int n = 0; n < 1000; n++) {
            std::memset(szResult, 0, sizeof szResult);
            const double x = 0.000001, p = 0.00001;
            benchmark::DoNotOptimize(
                do_write_discrete_outcome(before ? nb_tail_before(x, n, p) : do_nb_tail(x, n, p)));
        }
    }
    state.SetLabel(szResult);
    bTabulating = 0;
}
BENCHMARK_CAPTURE(BM_NbTailListAtTheCap1000Rows, before, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_NbTailListAtTheCap1000Rows, after, false)->Unit(benchmark::kMillisecond)->Iterations(1);

// The slowest tail lists found, n = 0 ... 999, where (x below p) every row
// from n = 1 sums upward and none is answered by the cap's bound, so that
// each runs to its stop late in its 20001 terms or to the cap:
// x = 0.000001, p = 0.000654 (rows 97 ... 999 "NOT CONVERGED"; p just
// above where the bound answers the rows of n near 1000) and x = 0.02,
// p = 0.0007 (rows 224 ... 999). About a minute each, the kernel calls
// alone; the window waits that long for the list.
void BM_NbTailListSlowest1000Rows(benchmark::State &state, double x, double p)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int n = 0; n < 1000; n++) {
            std::memset(szResult, 0, sizeof szResult);
            benchmark::DoNotOptimize(do_calc_nb_tail(x, n, p));
        }
    }
    state.SetLabel(szResult);
    bTabulating = 0;
}
BENCHMARK_CAPTURE(BM_NbTailListSlowest1000Rows, x_0_000001_p_0_000654, 0.000001, 0.000654)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_NbTailListSlowest1000Rows, x_0_02_p_0_0007, 0.02, 0.0007)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
