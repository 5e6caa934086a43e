// do_exp_ext, do_log_ext and the result formatter beside the C library's
// expl, logl and snprintf of the same work. Each pair runs over the same
// arguments, so their times compare directly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "format.h"
#include "numeric.h"

namespace {

// Arguments spread over the range the kernels use.
std::vector<long double> exp_args()
{
    std::vector<long double> v;
    for (int i = 0; i < 1024; ++i)
        v.push_back(-700.0L + 1400.0L * i / 1023);
    return v;
}

std::vector<long double> log_args()
{
    std::vector<long double> v;
    for (int i = 0; i < 1024; ++i)
        v.push_back(std::pow(10.0L, -300.0L + 600.0L * i / 1023));
    return v;
}

// Within a factor of 100 of 1: few halvings or doublings.
std::vector<long double> log_args_near1()
{
    std::vector<long double> v;
    for (int i = 0; i < 1024; ++i)
        v.push_back(std::pow(10.0L, -2.0L + 4.0L * i / 1023));
    return v;
}

std::vector<double> log10_args()
{
    std::vector<double> v;
    for (int i = 0; i < 1024; ++i)
        v.push_back(-120.0 + 240.0 * i / 1023 + 0.123456789);
    return v;
}

template <class F>
void over(benchmark::State &state, const std::vector<long double> &args, F f)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(args[i]));
        i = (i + 1) & 1023;
    }
}

void BM_do_exp_ext(benchmark::State &state) { over(state, exp_args(), do_exp_ext); }
void BM_expl(benchmark::State &state)
{
    over(state, exp_args(), [](long double x) { return expl(x); });
}
void BM_do_log_ext(benchmark::State &state) { over(state, log_args(), do_log_ext); }
void BM_logl(benchmark::State &state)
{
    over(state, log_args(), [](long double x) { return logl(x); });
}

void BM_do_log_ext_near1(benchmark::State &state) { over(state, log_args_near1(), do_log_ext); }
void BM_logl_near1(benchmark::State &state)
{
    over(state, log_args_near1(), [](long double x) { return logl(x); });
}

// The formatter writes a decimal logarithm as E-notation; the C library's
// nearest work is printing the value 10^L with "%.6E" (it cannot print
// values beyond the range of a double, which the formatter can).
void BM_do_make_szResult_string(benchmark::State &state)
{
    std::vector<double> args = log10_args();
    std::size_t i = 0;
    for (auto _ : state) {
        do_make_szResult_string(args[i]);
        benchmark::DoNotOptimize(szResult);
        i = (i + 1) & 1023;
    }
}

void BM_snprintf(benchmark::State &state)
{
    std::vector<double> args = log10_args();
    std::vector<double> values;
    for (double L : args)
        values.push_back(std::pow(10.0, L));
    char buf[100];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(buf, sizeof buf, "%.6E", values[i]);
        benchmark::DoNotOptimize(buf);
        i = (i + 1) & 1023;
    }
}

BENCHMARK(BM_do_exp_ext);
BENCHMARK(BM_expl);
BENCHMARK(BM_do_log_ext);
BENCHMARK(BM_logl);
BENCHMARK(BM_do_log_ext_near1);
BENCHMARK(BM_logl_near1);
BENCHMARK(BM_do_make_szResult_string);
BENCHMARK(BM_snprintf);

}  // namespace

BENCHMARK_MAIN();
