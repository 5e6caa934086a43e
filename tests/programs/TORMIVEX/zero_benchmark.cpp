// Time of one zero by each method, with a counting Esc poll and with none,
// so that the poll's own cost shows; and of the 100 zeros of a tabulation
// 1 ... 100 by recursion.
//
// Run: build/tests/programs/TORMIVEX/tormivex_benchmark
#include <benchmark/benchmark.h>

#include "bessel_recurrence.h"
#include "zero_search.h"

namespace {

class counting_poll : public esc_poll {
public:
    bool read() override
    {
        ++reads;
        return false;
    }
    long reads = 0;
};

// (order in tenths, n, neumann, recursion, polled)
void BM_Zero(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const int n = (int)state.range(1);
    counting_poll poll;
    const zero_method m = {(int)state.range(2), (int)state.range(3), 2000, state.range(4) ? &poll : nullptr};
    for (auto _ : state) {
        int status = 0;
        benchmark::DoNotOptimize(do_find_zero(v, n, m, &status));
    }
    state.counters["polls"] = (double)poll.reads / (double)state.iterations();
}
BENCHMARK(BM_Zero)
    ->Args({30, 1, 0, 1, 1})
    ->Args({30, 1, 0, 1, 0})
    ->Args({25, 100, 1, 1, 1})
    ->Args({25, 100, 1, 1, 0})
    ->Args({1000, 100, 0, 0, 1})
    ->Args({1000, 100, 0, 0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A zero of N by recursion at an order next to an integer, where every
// value of the walk comes from the higher working precision, polled.
void BM_NearIntegerZero(benchmark::State &state, double v, int n)
{
    counting_poll poll;
    const zero_method m = {1, 1, 2000, &poll};
    for (auto _ : state) {
        int status = 0;
        benchmark::DoNotOptimize(do_find_zero(v, n, m, &status));
    }
    state.counters["polls"] = (double)poll.reads / (double)state.iterations();
}
BENCHMARK_CAPTURE(BM_NearIntegerZero, n_99_999999_100, 99.999999, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerZero, n_minus_74_99999_100, -74.99999, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearIntegerZero, n_7_9999998_87, 7.9999998, 87)->Unit(benchmark::kMillisecond);

// (order in tenths): the zeros n = 1 ... 100 of J_v by recursion.
void BM_Tabulation100Zeros(benchmark::State &state)
{
    const double v = state.range(0) / 10.0;
    const zero_method m = {0, 1, 2000, nullptr};
    for (auto _ : state)
        for (int n = 1; n <= 100; n++) {
            int status = 0;
            benchmark::DoNotOptimize(do_find_zero(v, n, m, &status));
        }
}
BENCHMARK(BM_Tabulation100Zeros)->Arg(30)->Arg(25)->Iterations(1)->Unit(benchmark::kMillisecond);

// Orders whose lowest zeros need the start from the phase (McMahon's value
// lies past them), one zero each, and the 100 zeros of a tabulation, by
// recursion: (order in millionths, neumann, n; n 0 for the 100 zeros).
void BM_PhaseStart(benchmark::State &state)
{
    const double v = state.range(0) / 1e6;
    const zero_method m = {(int)state.range(1), 1, 2000, nullptr};
    const int n = (int)state.range(2);
    for (auto _ : state)
        for (int k = n ? n : 1; k <= (n ? n : 100); k++) {
            int status = 0;
            benchmark::DoNotOptimize(do_find_zero(v, k, m, &status));
        }
}
BENCHMARK(BM_PhaseStart)
    ->Args({100000000, 0, 1})
    ->Args({100000000, 1, 1})
    ->Args({-99400000, 1, 1})
    ->Args({-99400000, 1, 100})
    ->Args({-499999, 1, 1})
    ->Args({-1990000, 0, 1})
    ->Args({100000000, 0, 0})
    ->Args({100000000, 1, 0})
    ->Args({-99500000, 1, 0})
    ->Args({-50990000, 0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The zeros n = 1 ... 100 of N_2.5 by recursion, side by side: the Miller
// runs' normalisation weights computed afresh in every evaluation of the
// walk, as before they were kept, and kept from one evaluation, and one
// zero, to the next (the first evaluation computes them).
void BM_Tabulation100ZerosWeights(benchmark::State &state, bool keep)
{
    const zero_method m = {1, 1, 2000, nullptr};
    for (auto _ : state) {
        do_bessel_recurrence_keep_weights(keep);
        for (int n = 1; n <= 100; n++) {
            int status = 0;
            benchmark::DoNotOptimize(do_find_zero(2.5, n, m, &status));
        }
    }
    do_bessel_recurrence_keep_weights(true);
}
BENCHMARK_CAPTURE(BM_Tabulation100ZerosWeights, n2_5_weights_afresh, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tabulation100ZerosWeights, n2_5_weights_kept, true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
