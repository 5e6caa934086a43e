// DRUSKAVE's kernel: Calculations and 1001-row tabulations, in the double
// method and where the values are computed again at a higher precision. A
// tabulation here is the points (the program's rule), the kernel and the
// row writer for every row, without the dialogs and the window.
//
// Run: build/tests/programs/DRUSKAVE/druskave_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "calculator_desc.h"
#include "format.h"
#include "jacobi_kernel.h"
#include "shell_state.h"
#include "tab_rows.h"

extern const calculator_desc desc_DRUSKAVE;

namespace {

char g_sn[RESULT_SIZE], g_cn[RESULT_SIZE], g_dn[RESULT_SIZE], g_period[RESULT_SIZE];

// Target: every Calculation well under 100 ms.
void BM_JacobiCalculation(benchmark::State &state, double u, double k)
{
    for (auto _ : state) {
        do_jacobi_sn_cn_dn(u, k, 1, g_sn, g_cn, g_dn, g_period);
        benchmark::DoNotOptimize(g_sn);
    }
    state.SetLabel(std::string(g_sn) + " " + g_cn + " " + g_dn);
}
// The double method alone.
BENCHMARK_CAPTURE(BM_JacobiCalculation, u77_7_k0_5, 77.7, 0.5)->Unit(benchmark::kMicrosecond);
// dn at k next to 1, whose digits the double method does not make sure.
BENCHMARK_CAPTURE(BM_JacobiCalculation, u77_7_k0_9999999, 77.7, 0.9999999)->Unit(benchmark::kMicrosecond);
// cn next to its zeros, computed again at a higher precision: the readme's
// examples, and the slowest of some 46,000 points next to the zeros of cn
// and sn for 264 moduli (u of nine characters as near a multiple of K as
// they come) and 3,000 random points: 22.960768 here, 28.783365 with the
// higher precision rising from 128 bits by the decimal step search (27 ms).
BENCHMARK_CAPTURE(BM_JacobiCalculation, u1_570836_k0_0100569, 1.570836, 0.0100569)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_JacobiCalculation, u45_493834_k0_9999999, 45.493834, 0.9999999)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_JacobiCalculation, u22_960768_k0_9999982, 22.960768, 0.9999982)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_JacobiCalculation, u28_783365_k0_99992, 28.783365, 0.99992)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_JacobiCalculation, u4_4955964_k0_999, 4.4955964, 0.999)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_JacobiCalculation, u9_0987688_k0_9999999, 9.0987688, 0.9999999)->Unit(benchmark::kMicrosecond);

// Target: every 1001-row tabulation under 5 s, rows across the zeros of cn
// too, where every row is computed again at a higher precision.
void BM_JacobiTabulation1001(benchmark::State &state, double k, double lo, double hi)
{
    g_desc = &desc_DRUSKAVE;
    *desc_DRUSKAVE.aInput[1].pdValue = k;
    for (auto _ : state) {
        std::FILE *out = std::tmpfile();
        tabulate_range_rows(out, lo, hi, 1000);
        std::fclose(out);
    }
}
BENCHMARK_CAPTURE(BM_JacobiTabulation1001, k0_5_u0_to_100, 0.5, 0, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JacobiTabulation1001, k0_9999999_u0_to_100, 0.9999999, 0, 100)->Unit(benchmark::kMillisecond);
// Across K, k = 0.99999.
BENCHMARK_CAPTURE(BM_JacobiTabulation1001, k0_99999_across_K, 0.99999, 6.7962149, 6.796215)
    ->Unit(benchmark::kMillisecond);
// Across K, 3K and 5K, k = 0.9999999; the last with rows 1e-9 apart.
BENCHMARK_CAPTURE(BM_JacobiTabulation1001, k0_9999999_across_K, 0.9999999, 9.098765, 9.098775)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JacobiTabulation1001, k0_9999999_across_3K, 0.9999999, 27.29630, 27.29631)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JacobiTabulation1001, k0_9999999_across_5K, 0.9999999, 45.49383, 45.49386)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JacobiTabulation1001, k0_9999999_across_5K_narrow, 0.9999999, 45.493845, 45.493846)
    ->Unit(benchmark::kMillisecond);
// Across K, k next to 0.
BENCHMARK_CAPTURE(BM_JacobiTabulation1001, k0_0100569_across_K, 0.0100569, 1.570836, 1.570837)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
