// The cost of the exact confidence limits, with an Esc poll that does
// nothing and with one that reads a monotonic clock on every call (what the
// window's poll costs), so that the poll's share stays visible.
#include <benchmark/benchmark.h>

#include <ctime>

#include "corr_tail_before.h"
#include "exact_interval_kernel.h"

namespace {

class no_poll : public esc_poll {
public:
    bool read() override { return false; }
};

// Reads the clock as the window's poll does before it looks at the keyboard.
class clock_poll : public esc_poll {
public:
    bool read() override
    {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        sink += now.tv_nsec & 1;
        return false;
    }
    long sink = 0;
};

template <bool RhoMode, bool ClockPoll>
void BM_ExactInterval(benchmark::State &state)
{
    const int N = (int)state.range(0);
    const double c = state.range(1) / 100.0;
    const double x = state.range(2) / 10000.0;
    no_poll quiet;
    clock_poll timed;
    esc_poll *poll = ClockPoll ? static_cast<esc_poll *>(&timed) : &quiet;
    for (auto _ : state) {
        correlation_bounds bounds{};
        if (RhoMode)
            do_exact_rho_interval(bounds, N, c, x, poll);
        else
            do_exact_r_interval(bounds, N, c, x, poll);
        benchmark::DoNotOptimize(bounds);
    }
    benchmark::DoNotOptimize(timed.sink);
}

// Arguments: N, c * 100, rho or r * 10000. The runs of seconds are timed
// once.
void RCases(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Args({10, 9500, 5000});
}

void RSlowCases(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1);
    b->Args({10, 9500, 9900});  // both bounds "NOT CONVERGED"
    b->Args({25, 8000, 9500});
}

void RhoCases(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Args({10, 9500, 5000});
}

void RhoSlowCases(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1);
    b->Args({10, 9500, 9900});  // upper bound "NOT CONVERGED"
}

// The slowest interval, N = 25, c = 80, rho = 0.95 (each bound some
// hundred terms of the series per search trial), with the tail as it was
// (every term's quadrature afresh) and as it is (the points shared by the
// terms), side by side; the same texts (exact_interval_kernel_test.cpp).
void BM_SharedPoints(benchmark::State &state, corr_tail_fn tail)
{
    no_poll quiet;
    for (auto _ : state) {
        correlation_bounds bounds{};
        do_exact_r_interval(bounds, 25, 80, 0.95, &quiet, tail);
        benchmark::DoNotOptimize(bounds);
    }
}
BENCHMARK_CAPTURE(BM_SharedPoints, before, do_corr_tail_exact_before)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SharedPoints, after, do_corr_tail_exact)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_TEMPLATE(BM_ExactInterval, false, false)->Apply(RCases);
BENCHMARK_TEMPLATE(BM_ExactInterval, false, true)->Apply(RCases);
BENCHMARK_TEMPLATE(BM_ExactInterval, true, false)->Apply(RhoCases);
BENCHMARK_TEMPLATE(BM_ExactInterval, true, true)->Apply(RhoCases);
BENCHMARK_TEMPLATE(BM_ExactInterval, false, false)->Apply(RSlowCases);
BENCHMARK_TEMPLATE(BM_ExactInterval, false, true)->Apply(RSlowCases);
BENCHMARK_TEMPLATE(BM_ExactInterval, true, false)->Apply(RhoSlowCases);
BENCHMARK_TEMPLATE(BM_ExactInterval, true, true)->Apply(RhoSlowCases);

BENCHMARK_MAIN();
