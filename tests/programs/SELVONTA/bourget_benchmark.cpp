// Time of SELVONTA's Calculation and Tabulations: the kernel on the inputs,
// and for a tabulation the kernel and the shell's row writer for every row
// (no window, no dialogs).
//
// Run: build/tests/programs/SELVONTA/selvonta_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "bourget_kernel.h"
#include "calculator_desc.h"
#include "format.h"
#include "result_output.h"
#include "shell_state.h"
#include "tab_points.h"
#include "tab_rows.h"
#include "tabulation.h"

extern const calculator_desc desc_SELVONTA;

namespace {

enum { IN_N = 0, IN_K = 1, IN_X = 2, IN_M = 3 };

void set_inputs(int mode, double n, double k, double x, double m)
{
    g_desc = &desc_SELVONTA;
    *desc_SELVONTA.aMode[0].pbFlag = mode;
    *desc_SELVONTA.aInput[IN_N].pdValue = n;
    *desc_SELVONTA.aInput[IN_K].pdValue = k;
    *desc_SELVONTA.aInput[IN_X].pdValue = x;
    *desc_SELVONTA.aInput[IN_M].pdValue = m;
}

// (n, k, x): the longest Miller run and sum (x = 1000, |n| + k = 200); the
// same with k = 0; a typical one (J(1,2;3)); a Cauchy number N(0,100,100);
// J(-79,7;980.3), where the trapezoid rule took 126 ms; J(1,0;861.58135)
// and J(0,0;897.71024) next to zeros, Bourget's sum again at a higher
// precision; then the slowest inputs, where the sum cancels most (largest
// k and x): J(0,100;1000) and J(1,99;999.999), 240 bits lost, J(-3,99;1000),
// 245 bits, J(-100,100;1000), the longest run at a higher precision,
// J(76,76;876.322), 192 bits, and J(-72,70;174.099), 52 bits, which the
// 80-bit sum still shows.
const double kPoints[][4] = {
    {100, 100, 1000, 0}, {0, 0, 1000, 0},       {1, 2, 3, 0},           {0, 100, 0, 100},
    {-79, 7, 980.3, 0},  {1, 0, 861.58135, 0},  {0, 0, 897.71024, 0},   {0, 100, 1000, 0},
    {1, 99, 999.999, 0}, {-3, 99, 1000, 0},     {-100, 100, 1000, 0},   {76, 76, 876.322, 0},
    {-72, 70, 174.099, 0},
};

void BM_Calculation(benchmark::State &state)
{
    const double *p = kPoints[state.range(0)];
    const int mode = state.range(0) == 3;
    set_inputs(mode, p[0], p[1], p[2], p[3]);
    for (auto _ : state) {
        std::memset(szResult, 0, sizeof szResult);
        desc_SELVONTA.calc.apfnKernel[mode]();
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}
BENCHMARK(BM_Calculation)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

// The span m = 0 ... 100 of N(-5,100,m): 101 rows.
void BM_Span101Rows(benchmark::State &state)
{
    set_inputs(1, -5, 100, 1, 0);
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        bTabulating = 1;
        nRowCount = 0;
        for (int m = 0; m <= 100; m++) {
            *desc_SELVONTA.aInput[IN_M].pdValue = m;
            do_tab_row(file);
        }
        bTabulating = 0;
        std::fclose(file);
    }
}
BENCHMARK(BM_Span101Rows)->Unit(benchmark::kMillisecond);

// x over [0, 1000] in 1000 divisions, n = 0, with k = 0 and k = 100 (the
// sum cancels at almost every row: a higher precision there).
void BM_Tabulation1001Rows(benchmark::State &state)
{
    set_inputs(0, 0, (double)state.range(0), 0, 0);
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, 0, 1000, 1000);
        std::fclose(file);
    }
}
BENCHMARK(BM_Tabulation1001Rows)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

// Tables of 1001 rows at large x, where the trapezoid rule took 400,000
// panels a row: J(-79,7;x) over 628 ... 1000 and over 629 ... 631 (every
// row by the rule before, 2 to 2.5 minutes), J(0,0;x) over 628 ... 1000;
// J(1,0;x) over 861.58135 ... 861.58136, across a zero (its rows next to it
// by Bourget's sum at a higher precision); and where the sum cancels most,
// every row at a higher precision: J(0,100;x) over 900 ... 1000,
// J(1,99;x) over 999 ... 1000, J(-3,99;x) over 990 ... 1000 and
// J(-100,100;x) over 900 ... 1000; then the slowest found, k = 100 and x
// next to 1000, every row one run at 342 bits (no row found needs a second
// run): J(0,100;x) over 993 ... 998 and J(100,100;x) over 999 ... 1000.
const double kLargeTables[][4] = {
    {-79, 7, 628, 1000}, {-79, 7, 629, 631},   {0, 0, 628, 1000},   {1, 0, 861.58135, 861.58136},
    {0, 100, 900, 1000}, {1, 99, 999, 1000},   {-3, 99, 990, 1000}, {-100, 100, 900, 1000},
    {0, 100, 993, 998},  {100, 100, 999, 1000}};

void BM_LargeXTable1001Rows(benchmark::State &state)
{
    const double *t = kLargeTables[state.range(0)];
    set_inputs(0, t[0], t[1], 0, 0);
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        tabulate_range_rows(file, t[2], t[3], 1000);
        std::fclose(file);
    }
}
BENCHMARK(BM_LargeXTable1001Rows)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// J(0,100;x), x = 0 ... 1000 in 1000 divisions (the sum cancels at almost
// every row), its 1001 values and texts two ways: /0 the trapezoid rule of
// the defining integral at every row (400,000 panels from x = 628 on), /1
// the kernel, Bourget's sum (at a higher precision where it cancels).
void BM_RuleAgainstKernel(benchmark::State &state)
{
    const bool kernel = state.range(0) == 1;
    const double step = do_tab_step(0, 1000, 1000);
    char text[RESULT_SIZE];
    bTabulating = 1;
    for (auto _ : state)
        for (int j = 0; j <= 1000; j++) {
            const double x = do_tab_point(j, 1000, 0, 1000, step);
            int refused = 0;
            const long double v = kernel || x == 0 ? do_bourget_value(BOURGET_FUNCTION, 0, 100, 0, x, &refused)
                                                   : do_bourget_integral(0, 100, x);
            do_write_result(text, refused ? SZ_ERROR : nullptr, v, LOG10_EXT_DIV_LN10);
            benchmark::DoNotOptimize(text);
        }
    bTabulating = 0;
}
BENCHMARK(BM_RuleAgainstKernel)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
