// Time of one value of I and K at x = 100 by each method, of K by recursion
// below x = 11 in 80 bits and at a higher working precision, of the 1001
// kernel calls of tabulations where the recursion cancels, and of the 1001
// kernel calls of a tabulation over [0, 100] (the shell's points; the file
// writing is not part of it); the K integral's tabulation before and after
// its sums ended early, side by side, and the two codes' texts compared.
//
// Run: build/tests/programs/CIRVANTO/cirvanto_benchmark
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_texts.h"
#include "format.h"
#include "k_integral_before.h"
#include "modified_bessel_kernel.h"
#include "tab_points.h"

namespace {

// (order in tenths, k_mode, recursion)
void BM_Value(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const int k_mode = (int)state.range(1), recursion = (int)state.range(2);
    time_texts(state, [&] {
        int status = 0;
        do_calc_modified_bessel(v, 100, k_mode, recursion, &status);
    });
}
BENCHMARK(BM_Value)
    ->Args({70, 0, 1})
    ->Args({70, 1, 1})
    ->Args({5, 1, 1})
    ->Args({70, 0, 0})
    ->Args({70, 1, 0})
    ->Args({5, 1, 0})
    ->Unit(benchmark::kMillisecond);

// K by recursion below x = 11: (order in millionths, x in hundredths). The
// 80-bit reflection formula where it holds its digits (K_2.01(4)); again at
// a higher working precision where it would cancel (K_50.5(10.99),
// K_2.01(10.99), K_0.3(10.99), K_99.000001(10.8)).
void BM_KRecursionBelowEleven(benchmark::State &state)
{
    const double v = state.range(0) / 1e6, x = state.range(1) / 100.0;
    time_texts(state, [&] {
        int status = 0;
        do_calc_modified_bessel(v, x, 1, 1, &status);
    });
}
BENCHMARK(BM_KRecursionBelowEleven)
    ->Args({2010000, 400})
    ->Args({50500000, 1099})
    ->Args({2010000, 1099})
    ->Args({300000, 1099})
    ->Args({99000001, 1080})
    ->Unit(benchmark::kMillisecond);

// (order in tenths, k_mode, recursion): the 1001 kernel calls of a table.
void BM_Tabulation1001Rows(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const int k_mode = (int)state.range(1), recursion = (int)state.range(2);
    const double step = do_tab_step(0, 100, 1000);
    bTabulating = 1;
    for (auto _ : state)
        for (int j = 0; j <= 1000; j++) {
            int status = 0;
            do_calc_modified_bessel(v, do_tab_point(j, 1000, 0, 100, step), k_mode, recursion, &status);
            benchmark::DoNotOptimize(szResult);
        }
    bTabulating = 0;
}
BENCHMARK(BM_Tabulation1001Rows)
    ->Args({70, 0, 1})
    ->Args({70, 1, 1})
    ->Args({75, 1, 1})
    ->Args({70, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// By recursion, the 1001 kernel calls of a tabulation in 1000 divisions
// (the rows at their decimals) where the recursion cancels and computes
// again at a higher working precision: (k_mode, order in hundred-
// thousandths, x limits in hundred-thousandths). I_-96.99999 and
// I_-19.99999 on [10, 11) (the recurrence towards the negative order
// magnifies its start errors), I_-19.99999 across its zero next to
// 10.7722, K_0 and K_2.5 on [7, 11) (the series and the reflection
// cancel); I_-99.55501 from x = 11 to 100 for the 80-bit route beside them.
void BM_CancellingTabulation(benchmark::State &state)
{
    const int k_mode = (int)state.range(0);
    const double v = state.range(1) / 1e5, lo = state.range(2) / 1e5, hi = state.range(3) / 1e5;
    bTabulating = 1;
    for (auto _ : state)
        for (int j = 0; j <= 1000; j++) {
            int status = 0;
            do_calc_modified_bessel(v, do_tab_point_decimal(j, 1000, lo, hi), k_mode, 1, &status);
            benchmark::DoNotOptimize(szResult);
        }
    bTabulating = 0;
}
BENCHMARK(BM_CancellingTabulation)
    ->Args({0, -9699999, 1000000, 1099900})
    ->Args({0, -1999999, 1000000, 1099900})
    ->Args({0, -1999999, 1077050, 1077350})
    ->Args({1, 0, 700000, 1099900})
    ->Args({1, 250000, 700000, 1099900})
    ->Args({0, -9955501, 1100000, 10000000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The tabulation of K_7 by integrals over x 0 ... 100 in 1000 divisions, by
// the K integral before its sums ended where nothing can change them (every
// point of both halves, three exponentials a point) and by the kernel now.
void BM_K7IntegralTabulation(benchmark::State &state, bool before)
{
    const double step = do_tab_step(0, 100, 1000);
    bTabulating = 1;
    for (auto _ : state)
        for (int j = 0; j <= 1000; j++) {
            const double x = do_tab_point(j, 1000, 0, 100, step);
            int status = 0;
            if (before)
                calc_k_integral_before(7, x, &status);
            else
                do_calc_modified_bessel(7, x, 1, 0, &status);
            benchmark::DoNotOptimize(szResult);
        }
    bTabulating = 0;
}
BENCHMARK_CAPTURE(BM_K7IntegralTabulation, before, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_K7IntegralTabulation, after, false)->Iterations(1)->Unit(benchmark::kMillisecond);

// The texts of K by integrals against the code before: the 1001 rows of the
// K_7 tabulation and 1000 random points (v in [-100, 100], x uniform in
// (0, 100] or log-uniform in [1e-8, 100]). Counters: the points and those
// whose texts differ; each such point is written to stderr.
void BM_KIntegralTextsAgainstBefore(benchmark::State &state)
{
    std::vector<std::pair<double, double>> points;
    const double step = do_tab_step(0, 100, 1000);
    for (int j = 0; j <= 1000; j++)
        points.push_back({7, do_tab_point(j, 1000, 0, 100, step)});
    std::mt19937_64 random(64);
    std::uniform_real_distribution<double> order(-100, 100), uniform(0, 100), exponent(-8, 2);
    for (int i = 0; i < 1000; i++) {
        const double v = order(random);
        const double x = i % 2 ? uniform(random) : std::pow(10.0, exponent(random));
        points.push_back({v, x == 0 ? 1 : x});
    }
    int differing = 0;
    for (auto _ : state) {
        differing = 0;
        for (const auto &[v, x] : points) {
            int status = 0;
            calc_k_integral_before(v, x, &status);
            const std::string before = szResult;
            status = 0;
            do_calc_modified_bessel(v, x, 1, 0, &status);
            if (before != szResult) {
                differing++;
                std::fprintf(stderr, "K_%.17g(%.17g): before %s, now %s\n", v, x, before.c_str(), szResult);
            }
        }
    }
    state.counters["points"] = (double)points.size();
    state.counters["differing"] = differing;
}
BENCHMARK(BM_KIntegralTextsAgainstBefore)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
