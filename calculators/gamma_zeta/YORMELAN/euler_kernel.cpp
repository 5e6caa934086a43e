// Euler numbers
//
// Formula: the coefficients of sech x = sum Er(n) x^n / n! (E0 = 1, E2 = -1,
// E4 = 5, E6 = -61, ...; every odd index 0), by
//     E(2i+2) = - sum over k = 0..i of C(2i+2, 2k) E(2k).
//
// Method: the exact kernel runs the recurrence on magnitudes in decimal big
// integers, |E(2i+2)| = C(2i+2,2i)|E(2i)| - C(2i+2,2i-2)|E(2i-2)| + ...,
// the terms from k = i down to 0 alternately added and subtracted (a
// comparison before each subtraction), each binomial computed afresh by
// multiplying and dividing; the sign is restored at the end (negative for
// n = 2 mod 4). Esc is read at every term and every binomial step, the
// progress reported after every term. The approximate kernel runs the same
// recurrence on signed 80-bit values with 80-bit binomials and writes the
// E-notation through do_log_ext.
//
// Domain: n = 0..100 exact (|E(100)| has 139 digits, no number passes
// 10^140, so no failure exit is reached); n = 0..200 approximate (E(200) is
// about 5.995472E+335).
//
// Accuracy: exact digits, every one of E(0..100) equal to Python integers
// from the boustrophedon (Seidel) triangle, an independent method. The
// E-notation agrees with mpmath's eulernum for every n to 200.
#include "euler_kernel.h"

#include <cstring>

#include "format.h"
#include "series_texts.h"

namespace {

constexpr int MAX_INDEX = 200;

// The exact kernel's numbers: the rows |E(0)|, |E(2)|, ... (even indices)
// and the accumulator of the current row. The binomial's running value is
// szBigResult itself; its factors and divisors are small integers, applied
// without being loaded.
bignum R[MAX_INDEX + 1];
bignum accumulator;

} // namespace

bool do_bignum_binomial(int a, int b, esc_poll *poll)
{
    do_bignum_clear(szBigResult);
    if (a == b) {
        do_bignum_set_int(szBigResult, 1);
        return true;
    }
    // The running value stays in szBigResult: each operation reads it
    // before it writes its result there.
    do_bignum_set_int(szBigResult, (unsigned long long)a);
    for (int i = 1; i <= b - 1; ++i) {
        const bool esc = poll != nullptr && poll->read();
        if (do_bignum_mul_small(szBigResult, std::uint64_t(a - i)) == -1
            || do_bignum_div_small(szBigResult, std::uint64_t(i + 1)) == -1) {
            do_bignum_clear(szBigResult);
            return false;
        }
        if (esc) {
            poll->stopped = true;
            return true;
        }
    }
    return true;
}

void do_calc_euler_exact(int n, esc_poll *poll, exact_progress *progress, char *result,
                         std::size_t size)
{
    if (n == 0 || n % 2 == 1) {
        std::strcpy(result, n == 0 ? "1" : "0");
        return;
    }
    const int m = n / 2;
    do_bignum_set_int(R[0], 1);
    const double planned = double(m) * (m + 1) / 2;
    long done = 0;
    bool overflow = false;
    for (int i = 0; i < m && !overflow; ++i) {
        do_bignum_clear(accumulator);
        int j = 0;
        for (int k = i; k >= 0; --k) {
            const bool esc = poll != nullptr && poll->read();
            overflow = !do_bignum_binomial(2 * i + 2, 2 * i + 2 - 2 * k, poll);
            if (overflow) break;
            if (poll != nullptr && poll->stopped) {
                result[0] = '\0';
                return;
            }
            int status = do_bignum_mul(szBigResult, R[2 * k], 10);   // the term
            if (status == 0) {
                if (j % 2 == 0) {
                    status = do_bignum_add(accumulator, szBigResult, 10);
                } else if (do_bignum_cmp(accumulator, szBigResult) < 0) {
                    status = -1;   // a partial sum below zero
                } else {
                    do_bignum_sub(accumulator, szBigResult, 10);
                }
            }
            if (status == -1) {
                overflow = true;
                do_bignum_clear(szBigResult);
                break;
            }
            accumulator = szBigResult;
            ++j;
            ++done;
            if (progress != nullptr) progress->step_done(double(done) / planned);
            if (esc) {
                poll->stopped = true;
                result[0] = '\0';
                return;
            }
        }
        R[2 * i + 2] = accumulator;
    }
    if (size > 0) result[0] = '\0';
    const bignum &e = R[n];
    // Positions 0 to 300 all zero, or a non-zero fraction digit: no integer
    // of at least 1.
    if (overflow || do_bignum_lead_zeros(e) > BIGNUM_INT_DIGITS
        || do_bignum_trail_zeros(e) < BIGNUM_FRAC_DIGITS
        || do_bignum_write(e, n % 4 == 2, result, size) < 0) {
        std::strcpy(result, SZ_ERROR);
    }
}

long double do_binomial_ext(int a, int b)
{
    long double c = a;
    for (int i = 1; i <= b - 1; ++i) {
        c = c * (long double)(a - i);
        c = c / (long double)(i + 1);
    }
    return c;
}

void do_calc_euler_approx(int n, char *result)
{
    if (n == 0) {
        do_copy_fixed_text(result, "1E+00", " 1.000000E+00");
        return;
    }
    if (n % 2 == 1) {
        do_copy_fixed_text(result, "0E+00", " 0.000000E+00");
        return;
    }
    long double E[MAX_INDEX + 1] = {};
    E[0] = 1;
    for (int i = 0; i <= n / 2 - 1; ++i) {
        long double s = 0;
        for (int k = i; k >= 0; --k)
            s = s + do_binomial_ext(2 * i + 2, 2 * i + 2 - 2 * k) * E[2 * k];
        E[2 * i + 2] = -s;
    }
    do_make_ext_value_string(result, E[n]);
}
