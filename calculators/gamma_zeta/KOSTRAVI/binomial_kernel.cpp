// Binomial coefficients
//
// Formula: mCn = m (m-1) (m-2) ... (m-n+1) / n!, the product of
// (m - i + 1) / i over i = 1..k (k = n, or the shorter count the command
// chooses for an integer m).
//
// Method: the exact kernel multiplies and divides on the decimal big
// numbers, each factor taken as printed with eleven decimals ("%-24.11f":
// a typed m such as 0.1 gives exactly 0.10000000000), its sign kept apart.
// For an integer m every intermediate value is an integer: while it stays
// below 2^118 the factors go in 128-bit machine integers (each division
// exact, by the inverse of the divisor's odd part), then several factors
// and divisors are applied at once as small products, which changes no
// digit; otherwise every factor is a multiplication and a division of
// its own, cut after the 900th fraction digit (each partial product of the
// multiplication on its own). The approximate kernel sums log10 |m - i|
// less log10 j in doubles, each m - i exact from the decimal typed and
// rounded once, the sign tracked, an exactly zero factor giving 0, and
// writes the E-notation.
//
// Domain: -200 <= m <= 400; k = 1..200 exact (|mCn| stays below 10^121, so
// the overflow exit is not reached), 0..400 approximate (the tabulation
// runs up to n = m).
//
// Accuracy: the exact texts equal Python fractions wherever the value ends
// within 900 places, and an integer model of the big numbers' rules
// elsewhere; there the last places can differ from the true value (for
// m = 0.3333333, n = 200 from the 899th; the first 799 are right, the
// earliest wrong place found at n = 120..199 the 891st), and the kernel
// reports that a cut dropped something, for the 800th-place note. The
// E-notation agrees with mpmath's product at m as typed (double sums of up
// to 400 logarithms, about 5e-11 relative at worst, also next to the whole
// numbers).
#include "binomial_kernel.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "format.h"
#include "input.h"
#include "series_texts.h"

namespace {

using u128 = unsigned __int128;

// The inverses modulo 2^128 of the odd numbers below 256 (Newton's
// iteration doubles the bits that are right: seven steps from d, right to
// three bits, pass 128).
struct odd_inverses {
    u128 inv[256] = {};
    constexpr odd_inverses()
    {
        for (unsigned d = 1; d < 256; d += 2) {
            u128 x = d;
            for (int s = 0; s < 7; ++s) x *= 2 - u128(d) * x;
            inv[d] = x;
        }
    }
};
constexpr odd_inverses kOddInverses;

// v / i for an i (1 ... 255) that divides v.
u128 exact_quotient(u128 v, unsigned i)
{
    const int tz = __builtin_ctz(i);
    return (v >> tz) * kOddInverses.inv[i >> tz];
}

// szBigResult = v (v < 2^118 < 10^36): three parts of 18 digits.
void load_u128(u128 v)
{
    const std::uint64_t e18 = 1000000000000000000ull;
    const std::uint64_t low = std::uint64_t(v % e18);
    v /= e18;
    const std::uint64_t mid = std::uint64_t(v % e18);
    const std::uint64_t high = std::uint64_t(v / e18);
    bignum part;
    do_bignum_set_int(szBigResult, high);
    for (std::uint64_t p : {mid, low}) {
        if (szBigResult.hi > szBigResult.lo) do_bignum_mul_small(szBigResult, e18);
        do_bignum_set_int(part, p);
        do_bignum_add(szBigResult, part, 10);
    }
}

// The running value and the factor loaded for the next operation.
bignum product;
bignum factor;

// |t| as printed with "%-24.11f", into factor; returns its digits as one
// integer (|t| 10^11). |t| 10^11, rounded to the nearest integer, gives
// printf's digits whenever it lies clearly off a half: always for a typed m
// of at most seven decimals, where |t| 10^11 lies within 0.02 of a multiple
// of 10^4. Otherwise the printed text is loaded and read.
unsigned long long load_factor(double t)
{
    const double a = std::fabs(t);
    const long double w = (long double)a * (long double)1e11;
    unsigned long long r = (unsigned long long)(w + 0.5L);
    const long double off = w - (long double)r;
    if (off < 0.25L && off > -0.25L) {
        do_bignum_set_scaled(factor, r, 11);
        return r;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%-24.11f", t);
    do_bignum_load(factor, text);
    r = 0;
    for (const char *c = text; *c != '\0' && *c != ' '; ++c)
        if (*c >= '0' && *c <= '9') r = r * 10 + unsigned(*c - '0');
    return r;
}

} // namespace

binomial_exact do_calc_binomial_exact(int k, double m, exact_progress *progress)
{
    do_bignum_clear(szBigResult);
    bool negative = false;
    if (m == std::floor(m)) {
        // Every factor is an integer and every C(m, i) an integer, so the
        // products and quotients are exact whatever their grouping: several
        // factors (each |t| <= 600, each i <= 200) are multiplied and divided
        // at once while their products stay small. The progress is
        // still reported for every factor, after its group. The running
        // value stays in szBigResult, which each operation reads before it
        // writes there.
        const long long mi = (long long)m;   // t = m - (i - 1) is exact
        int i = 1;
        // While |C(m, i - 1)| stays below 2^118, its product by |t| <= 600
        // fits in 128 bits (and i in the table of inverses): the first
        // factors go in machine integers, one at a time, each division exact
        // (by the inverse of i's odd part), and the value is loaded once.
        u128 small = 1;
        for (; i <= k && i < 256 && small < (u128(1) << 118); ++i) {
            const long long t = mi - (i - 1);
            if (t == 0) {
                do_bignum_clear(szBigResult);
                return {false, false, false};
            }
            small = exact_quotient(small * u128(t < 0 ? -t : t), unsigned(i));
            if (t < 0) negative = !negative;
            if (progress != nullptr) progress->step_done(double(i) / k);
        }
        load_u128(small);
        while (i <= k) {
            std::uint64_t num = 1, den = 1;
            int first = i;
            bool zero = false;
            for (; i <= k; ++i) {
                const long long t = mi - (i - 1);
                if (t == 0) {
                    zero = true;
                    break;
                }
                const std::uint64_t a = std::uint64_t(t < 0 ? -t : t);
                if (i > first && ((unsigned __int128)num * a >= BIGNUM_FACTOR_LIMIT
                                  || den * std::uint64_t(i) >= BIGNUM_SMALL_LIMIT))
                    break;
                num *= a;
                den *= std::uint64_t(i);
                if (t < 0) negative = !negative;
            }
            if (i > first) {
                if (do_bignum_mul_small(szBigResult, num) == -1
                    || do_bignum_div_small(szBigResult, den) == -1) {
                    do_bignum_clear(szBigResult);
                    return {true, false, false};
                }
                if (progress != nullptr)
                    for (int j = first; j < i; ++j) progress->step_done(double(j) / k);
            }
            if (zero) {
                do_bignum_clear(szBigResult);
                return {false, false, false};
            }
        }
        return {false, negative, false};
    }
    // Any other m: each step is cut after the 900th fraction digit. Whether
    // a cut dropped anything is seen by undoing the step in integers, which
    // is exact on the grid: the product times 10^11 against the running
    // value times the factor's digits, the quotient times i against the
    // product. Once something was dropped the last places may be wrong.
    do_bignum_set_int(product, 1);
    bool cut = false;
    bignum whole, multiplied;
    for (int i = 1; i <= k; ++i) {
        const double t = m - (i - 1);
        if (t == 0) {
            do_bignum_clear(szBigResult);
            return {false, false, false};
        }
        if (t < 0) negative = !negative;
        const unsigned long long digits = load_factor(t);
        // (A check that cannot be made, its product out of range, counts
        // as a cut.)
        if (!cut) {
            if (do_bignum_mul_small(product, digits) == -1)
                cut = true;
            whole = szBigResult;
        }
        if (do_bignum_mul(product, factor, 10) == -1) {
            do_bignum_clear(szBigResult);
            return {true, false, false};
        }
        multiplied = szBigResult;
        if (!cut && (do_bignum_mul_small(multiplied, 100000000000ull) == -1
                     || do_bignum_cmp(szBigResult, whole) != 0))
            cut = true;
        if (do_bignum_div_small(multiplied, std::uint64_t(i)) == -1) {
            do_bignum_clear(szBigResult);
            return {true, false, false};
        }
        product = szBigResult;
        if (!cut && (do_bignum_mul_small(product, std::uint64_t(i)) == -1
                     || do_bignum_cmp(szBigResult, multiplied) != 0))
            cut = true;
        if (progress != nullptr) progress->step_done(double(i) / k);
    }
    szBigResult = product;
    return {false, negative, cut};
}

int do_count_exact_digits(const bignum &x)
{
    const int f = do_bignum_lead_zeros(x), t = do_bignum_trail_zeros(x);
    if (f == BIGNUM_DIGITS) return 0;
    const int fraction = t < BIGNUM_FRAC_DIGITS ? BIGNUM_FRAC_DIGITS - t : 0;
    return (f < BIGNUM_INT_DIGITS ? BIGNUM_INT_DIGITS - f : 0) + fraction;
}

namespace {

// m - i for the decimal m stands for (the typed text), exact and rounded
// once: next to a whole number the double m is off by up to 2.2e-9 of
// m - i (m = 3.0000001), and mCn is proportional to that factor. m - i in
// doubles where m stands for no decimal of at most nine places.
double typed_factor(long long m_units, bool typed, double m, int i)
{
    const long long unit = 1000000000;
    return typed ? (double)((long double)(m_units - i * unit) / unit) : m - i;
}

} // namespace

double do_log10_binomial_signed(double m, int k, int &sign)
{
    sign = 1;
    double S = 0;
    if (k < 1) return 0;
    long long m_units = 0;
    const bool typed = do_decimal_of_double(m, &m_units);
    for (int i = 0; i <= k - 1; ++i) {
        const double d = typed_factor(m_units, typed, m, i);
        if (d < 0) sign = -sign;
        if (d == 0) {
            sign = 100;
            return 0;
        }
        S = S + std::log10(std::fabs(d));
    }
    for (int j = 1; j <= k; ++j) S = S - std::log10((double)j);
    return S;
}

void do_calc_binomial_approx(int k, double m, char *result)
{
    int sign = 1;
    double L;
    if (std::floor(m) == m && k == m) {
        L = 0;
    } else if (std::floor(m) == m && k > m && m >= 0) {
        sign = 100;
        L = 0;
    } else {
        L = do_log10_binomial_signed(m, k, sign);
    }
    if (sign == 100) {
        do_copy_fixed_text(result, "0E+00", " 0.000000E+00");
        return;
    }
    do_make_result_string_signed(result, L, sign != 1 ? 1 : 0);
}
