// Time of one zero by each method, with a counting Esc poll and with none,
// so that the poll's own cost shows; and of the 100 zeros of a tabulation
// 1 ... 100 by recursion.
//
// Run: build/tests/programs/TORMIVEX/tormivex_benchmark
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
