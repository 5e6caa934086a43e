// The timing loop of a benchmark of one Calculation: the result text
// cleared before each run of compute, the last text as the run's label.
// Header only, so that a benchmark needs no test library.
#ifndef TESTS_COMMON_BENCH_TEXTS_H
#define TESTS_COMMON_BENCH_TEXTS_H

#include <benchmark/benchmark.h>

#include <cstring>

#include "format.h"

template <class Compute>
void time_texts(benchmark::State &state, Compute compute)
{
    for (auto _ : state) {
        std::memset(szResult, 0, sizeof szResult);
        compute();
        benchmark::DoNotOptimize(szResult);
    }
    state.SetLabel(szResult);
}

#endif
