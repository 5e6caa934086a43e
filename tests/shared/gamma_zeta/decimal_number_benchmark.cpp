// Time of the big-number operations the exact kernels use most, at the
// lengths they meet, and over a range of lengths to show that the time grows
// with the operands and not with the 1200 positions.
//
// Run: build/tests/shared/gamma_zeta/decimal_number_benchmark
#include <benchmark/benchmark.h>

#include <string>

#include "decimal_number.h"

namespace {

// A number of ni integer and nf fraction digits, none of them zero.
bignum operand(int ni, int nf, unsigned seed)
{
    std::string text;
    unsigned s = seed;
    auto next = [&] { s = s * 1103515245u + 12345u; return char('1' + (s >> 16) % 9); };
    for (int i = 0; i < ni; ++i) text += next();
    if (ni == 0) text += '0';
    if (nf > 0) {
        text += '.';
        for (int i = 0; i < nf; ++i) text += next();
    }
    bignum x;
    do_bignum_load(x, text.c_str());
    return x;
}

void BM_MulIntByThreeDigits(benchmark::State &state)
{
    bignum x = operand(int(state.range(0)), 0, 1), y = operand(3, 0, 2);
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_mul(x, y, 10));
}
BENCHMARK(BM_MulIntByThreeDigits)->Arg(20)->Arg(70)->Arg(140)->Arg(280);

// A quotient that is an integer, as in the kernels' exact steps: the
// dividend is a multiple of the divisor.
void BM_DivIntByThreeDigits(benchmark::State &state)
{
    bignum y = operand(3, 0, 4);
    do_bignum_mul(operand(int(state.range(0)) - 3, 0, 3), y, 10);
    bignum x = szBigResult;
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_div(x, y, 10));
}
BENCHMARK(BM_DivIntByThreeDigits)->Arg(20)->Arg(70)->Arg(140)->Arg(280);

// A quotient with all 900 fraction digits.
void BM_DivIntByThreeDigitsInexact(benchmark::State &state)
{
    bignum x = operand(int(state.range(0)), 0, 3), y = operand(3, 0, 4);
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_div(x, y, 10));
}
BENCHMARK(BM_DivIntByThreeDigitsInexact)->Arg(20)->Arg(140);

void BM_AddInts(benchmark::State &state)
{
    bignum x = operand(int(state.range(0)), 0, 5), y = operand(int(state.range(0)), 0, 6);
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_add(x, y, 10));
}
BENCHMARK(BM_AddInts)->Arg(20)->Arg(85)->Arg(170)->Arg(300);

void BM_SubInts(benchmark::State &state)
{
    bignum x = operand(int(state.range(0)), 0, 7), y = operand(int(state.range(0)) - 1, 0, 8);
    for (auto _ : state) do_bignum_sub(x, y, 10);
}
BENCHMARK(BM_SubInts)->Arg(20)->Arg(170);

void BM_CmpInts(benchmark::State &state)
{
    bignum x = operand(170, 0, 9), y = x;
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_cmp(x, y));
}
BENCHMARK(BM_CmpInts);

// Integers divided by a multi-limb integer, as Euclid's steps do.
void BM_DivIntByInt(benchmark::State &state)
{
    bignum x = operand(int(state.range(0)), 0, 10), y = operand(int(state.range(1)), 0, 11);
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_div(x, y, 10));
}
BENCHMARK(BM_DivIntByInt)->Args({170, 60})->Args({140, 139})->Args({85, 30})->Args({300, 150});

// The binomial kernel's step: a value of 121 integer and 900 fraction
// digits times a factor printed with eleven decimals, then divided by an
// integer of three digits.
void BM_MixedTimesFactor(benchmark::State &state)
{
    bignum x = operand(121, 900, 12), y;
    do_bignum_load(y, "-0.33333330000           ");
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_mul(x, y, 10));
}
BENCHMARK(BM_MixedTimesFactor);

void BM_MixedByThreeDigits(benchmark::State &state)
{
    bignum x = operand(121, 900, 13), y = operand(3, 0, 14);
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_div(x, y, 10));
}
BENCHMARK(BM_MixedByThreeDigits);

void BM_CopyInt(benchmark::State &state)
{
    bignum x = operand(170, 0, 15), y;
    for (auto _ : state) {
        y = x;
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_CopyInt);

void BM_LoadPrintedInt(benchmark::State &state)
{
    bignum x;
    for (auto _ : state) benchmark::DoNotOptimize(do_bignum_load(x, "   100"));
}
BENCHMARK(BM_LoadPrintedInt);

} // namespace

BENCHMARK_MAIN();
