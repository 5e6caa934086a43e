// Cost of QUORVANE's entry points on the kernels alone (no window): one
// value-mode evaluation, a 1001-point value-mode tabulation (the points of
// 0 ... 1000 in 1000 divisions, one text each), and percentage points from
// a typical one to the search that runs all 40001 trials.
//
// The Calculation command's kernel of each mode is also timed through the
// program's description (inputs through their pdValue, the mode through the
// radio and check-box flags), as are 11 rows of a percentage-point
// tabulation at N = 1000, lambda = 100. Three long runs are timed before
// and after the work was shared between mixture terms and search trials,
// side by side (BM_LongRunBeforeAfter).
//
// Run: build/tests/programs/QUORVANE/quorvane_benchmark
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_texts.h"
#include "calculator_desc.h"
#include "format.h"
#include "reference_tails.h"
#include "statistic_kernel.h"

extern const calculator_desc desc_QUORVANE;

namespace {

using entry_point = void (*)(int distribution, int N, int N2, double v, double lambda);

struct statistic_case {
    entry_point entry;
    int dist, N, N2;
    double v, lambda;  // v: x, or P for a percentage point
};

// The worst evaluation (chi-square at N = 1000, lambda = 100, x = 1000, 165
// mixture terms of about 500 chi-square terms each) and ordinary ones;
// typical percentage points, the chi-square at N = 1000, lambda = 100,
// P = 0.000001, and the t at N = 1, lambda = 100, P = 0.000001, which runs
// 40001 trials to "NOT CONVERGED".
const statistic_case kCases[] = {
    {do_calc_statistic, DIST_CHI2, 1000, 1, 1000, 100},
    {do_calc_statistic, DIST_CHI2, 10, 1, 5, 2},
    {do_calc_statistic, DIST_T, 999, 1, 38, 40},
    {do_calc_statistic, DIST_T, 10, 1, 2, 1},
    {do_calc_statistic, DIST_F, 1000, 1000, 1.05, 100},
    {do_calc_statistic, DIST_F, 5, 10, 2, 3},
    {do_calc_statistic_percentage_point, DIST_T, 10, 1, 0.05, 0},
    {do_calc_statistic_percentage_point, DIST_T, 10, 1, 0.05, 1},
    {do_calc_statistic_percentage_point, DIST_CHI2, 4, 1, 0.5, 2},
    {do_calc_statistic_percentage_point, DIST_F, 5, 10, 0.05, 3},
    {do_calc_statistic_percentage_point, DIST_CHI2, 1000, 1, 0.000001, 100},
    {do_calc_statistic_percentage_point, DIST_T, 1, 1, 0.000001, 100},
    // The noncentral t below 0.01 at lambda = 100: Lenth's series runs past
    // j = lambda^2/2 = 5000 (about 5600 terms); n = 10, 999 (Owen's T) and
    // 1000.
    {do_calc_statistic, DIST_T, 10, 1, 1000, 100},
    {do_calc_statistic, DIST_T, 999, 1, 200, 100},
    {do_calc_statistic, DIST_T, 1000, 1, 120, 100},
    // Points near the ends, solved on the lower tail or on P(0 < T <= t):
    // the largest degrees of freedom and noncentrality.
    {do_calc_statistic_percentage_point, DIST_CHI2, 1000, 1, 0.999999, 100},
    {do_calc_statistic_percentage_point, DIST_F, 1000, 1000, 0.999999, 100},
    {do_calc_statistic_percentage_point, DIST_T, 1000, 1, 0.495, 100},
    // The longest F searches: N1 = 1000, N2 = 1, lambda = 100, where each
    // trial sums a mixture of hundreds of central F tails; P = 0.00045
    // finds 3.456467E+06, P = 0.0004 runs the 40001 trials to "NOT
    // CONVERGED".
    {do_calc_statistic_percentage_point, DIST_F, 1000, 1, 0.00045, 100},
    {do_calc_statistic_percentage_point, DIST_F, 1000, 1, 0.0004, 100},
    // A t search whose trials pass t near sqrt(N) with a large lambda, where
    // Owen's series gives up (6.735016E+01).
    {do_calc_statistic_percentage_point, DIST_T, 99, 1, 0.324548, 64.91351},
};

void BM_Calculation(benchmark::State &state)
{
    const statistic_case &c = kCases[state.range(0)];
    time_texts(state, [&] { c.entry(c.dist, c.N, c.N2, c.v, c.lambda); });
}
BENCHMARK(BM_Calculation)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculation)->DenseRange(10, 11)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Calculation)->DenseRange(12, 17)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculation)->DenseRange(18, 19)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Calculation)->Arg(20)->Unit(benchmark::kMillisecond);

// A value-mode tabulation of x = 0, 1, ..., 1000 at (N, lambda): the
// chi-square at (1000, 100), (100, 10) and (10, 1); the t and F at (100, 10).
const statistic_case kTabulations[] = {
    {do_calc_statistic, DIST_CHI2, 1000, 1, 0, 100},
    {do_calc_statistic, DIST_CHI2, 100, 1, 0, 10},
    {do_calc_statistic, DIST_CHI2, 10, 1, 0, 1},
    {do_calc_statistic, DIST_T, 100, 1, 0, 10},
    {do_calc_statistic, DIST_F, 100, 100, 0, 10},
};

void BM_Tabulation1001Points(benchmark::State &state)
{
    const statistic_case &c = kTabulations[state.range(0)];
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 1000; j++) {
            std::memset(szResult, 0, sizeof szResult);
            c.entry(c.dist, c.N, c.N2, j * 1.0, c.lambda);
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_Tabulation1001Points)->DenseRange(0, 4)->Unit(benchmark::kSecond)->Iterations(1);



// The description's inputs: variable, N, N2, lambda; mode = distribution + 3
// in the percentage-point mode.
void set_inputs(int mode, double v, double N, double N2, double lambda)
{
    const calculator_desc &d = desc_QUORVANE;
    for (int i = 0; i < 3; i++)
        *d.aMode[i].pbFlag = i == mode % 3;
    *d.aMode[3].pbFlag = mode / 3;
    *d.aInput[0].pdValue = v;
    *d.aInput[1].pdValue = N;
    *d.aInput[2].pdValue = N2;
    *d.aInput[3].pdValue = lambda;
}

// The worst input of each mode's Calculation: N = 1000, lambda = 100 (N2 =
// 1000 for F) at the variable 1000 or P = 0.000001; t's percentage point at
// N = 1000 (at N = 1 it runs the 40001 trials of BM_Calculation/11).
void BM_CalculationCommand(benchmark::State &state)
{
    const int mode = state.range(0);
    const double v = mode < 3 ? 1000 : 0.000001;
    time_texts(state, [&] {
        set_inputs(mode, v, 1000, 1000, 100);
        desc_QUORVANE.calc.apfnKernel[mode]();
    });
}
BENCHMARK(BM_CalculationCommand)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationCommand)->DenseRange(3, 5)->Unit(benchmark::kSecond)->Iterations(1);

// A percentage-point tabulation of chi-square, N = 1000, lambda = 100, P from
// 0.1 to 0.9 in 10 divisions: one search per row.
void BM_PercentagePointTabulation11Rows(benchmark::State &state)
{
    bTabulating = 1;
    for (auto _ : state) {
        for (int j = 0; j <= 10; j++) {
            set_inputs(4, 0.1 + j * 0.08, 1000, 1, 100);
            std::memset(szResult, 0, sizeof szResult);
            desc_QUORVANE.calc.apfnKernel[4]();
            benchmark::DoNotOptimize(szResult);
        }
    }
    bTabulating = 0;
}
BENCHMARK(BM_PercentagePointTabulation11Rows)->Unit(benchmark::kSecond)->Iterations(1);

// Two long runs, each before (the reference tail: every chi-square term
// summed from the start) and after, side by side:
//   /0 /1  the percentage-point tabulation of chi-square, N = 1000,
//          lambda = 100, P 0.1 ... 0.9 in 100 divisions (101 searches);
//   /2 /3  the value tabulation of chi-square, N = 1000, lambda = 100,
//          x 0 ... 1000 in 1000 divisions.
// The texts of before and after are compared as they run.
void BM_LongRunBeforeAfter(benchmark::State &state)
{
    const int run = state.range(0) / 2;
    const bool before = state.range(0) % 2 == 0;
    const statistic_tail_fn tail = before ? reference_statistic_upper_tail : do_statistic_upper_tail;
    std::string texts;
    bTabulating = run < 2;
    for (auto _ : state) {
        texts.clear();
        if (run == 0) {
            for (int j = 0; j <= 100; j++) {
                const double P = (double)(j * ((0.9L - 0.1L) / 100) + 0.1L);
                do_calc_percentage_point_of(tail, DIST_CHI2, 1000, 1, P, 100);
                texts += szResult;
            }
        } else {
            for (int j = 0; j <= 1000; j++) {
                const long double v = tail(DIST_CHI2, 1000, 1, j * 1.0, 100);
                do_make_szResult_string_scaled(v);
                texts += szResult;
            }
        }
    }
    bTabulating = 0;
    static std::string before_texts[2];
    if (before)
        before_texts[run] = texts;
    else
        state.SetLabel(before_texts[run].empty() ? "" : texts == before_texts[run] ? "same texts" : "TEXTS DIFFER");
}
BENCHMARK(BM_LongRunBeforeAfter)->DenseRange(0, 3)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
