// Bernoulli numbers
//
// Formula: with B1 = -1/2, for even n >= 2
//     Br(n) = (-1)^(n/2 + 1) n T(n-1) / (2^n (2^n - 1)),
// T(n-1) the tangent number, the (n-1)-th derivative of tan x at 0
// (T(1) = 1, T(3) = 2, T(5) = 16, ...); Br(0) = 1, odd Br(n >= 3) = 0.
//
// Method: the triangle of the derivative polynomials of tan x in t = tan x:
// each step differentiates (k t^k -> k t^(k-1)) and multiplies by 1 + t^2;
// P = 2^n grows by 4 at every even step. The exact kernel runs it in
// decimal big integers, Esc read before each derivative and addition step
// and the progress reported after every step, then reduces
// n T(n-1) / (P (P - 1)) by Euclid's greatest common divisor. The
// approximate kernel runs it in 80 bits and writes the E-notation through
// do_log_ext.
//
// Domain: n = 0..100 exact (both terms below 10^140, the triangle below
// 10^170: no failure exit is reached); n = 0..200 approximate (Br(200) is
// about -3.647077E+215).
//
// Accuracy: exact digits, a and b of every Br(0..100) equal to Python
// fractions from the classical recurrence, an independent method. The
// E-notation agrees with mpmath's bernoulli for every n to 200.
#include "bernoulli_kernel.h"

#include <cstring>

#include "format.h"
#include "series_texts.h"

namespace {

constexpr int MAX_INDEX = 200;
constexpr int GCD_STEP_LIMIT = 1000;

// The exact kernel's numbers: the coefficient table, the power of two, the
// constant 1, and the numerator, denominator and divisor of the last step.
bignum T[MAX_INDEX + 1];
bignum P, one, N, D, G;
// Euclid's working numbers.
bignum X, Y, Q;

// a = x / g as an integer text, negative when asked; false when the
// quotient fails or has a fraction digit.
bool integer_quotient(const bignum &x, const bignum &g, bool negative, char *out, std::size_t size)
{
    if (do_bignum_div(x, g, 10) == -1) return false;
    if (do_bignum_trail_zeros(szBigResult) < BIGNUM_FRAC_DIGITS) return false;
    return do_bignum_write(szBigResult, negative, out, size) >= 0;
}

} // namespace

int do_bignum_gcd(const bignum &x, const bignum &y, int base)
{
    X = x;
    Y = y;
    int steps = 0;
    do {
        if (do_bignum_div(X, Y, base) == -1) break;
        Q = szBigResult;
        do_bignum_drop_fraction(Q);
        if (do_bignum_mul(Y, Q, base) == -1) break;
        do_bignum_sub(X, szBigResult, base);   // the remainder
        X = Y;
        Y = szBigResult;
        if (++steps > GCD_STEP_LIMIT) break;
        if (do_bignum_lead_zeros(Y) >= BIGNUM_INT_DIGITS) {
            szBigResult = X;
            return 0;
        }
    } while (true);
    do_bignum_clear(szBigResult);
    return -1;
}

void do_set_error_ab(char *a, char *b, std::size_t size)
{
    std::memset(a, 0, size);
    std::memset(b, 0, size);
    std::strcpy(a, SZ_ERROR);
    std::strcpy(b, SZ_ERROR);
}

void do_calc_bernoulli_exact(int n, esc_poll *poll, exact_progress *progress, char *a, char *b,
                             std::size_t size)
{
    if (n == 0 || n % 2 == 1) {
        std::strcpy(a, n == 0 ? "1" : n == 1 ? "-1" : "0");
        std::strcpy(b, n == 1 ? "2" : "1");
        return;
    }
    for (int k = 0; k <= MAX_INDEX; ++k) do_bignum_clear(T[k]);
    do_bignum_set_int(T[1], 1);
    do_bignum_set_int(P, 1);
    do_bignum_set_int(one, 1);
    const double planned = double(n) * (n + 4) + n / 2;
    long done = 0;
    auto step = [&] {
        ++done;
        if (progress != nullptr) progress->step_done(double(done) / planned);
    };
    auto read_esc = [&] { return poll != nullptr && poll->read(); };
    auto stopped = [&](bool esc) {
        if (!esc) return false;
        poll->stopped = true;
        a[0] = b[0] = '\0';
        return true;
    };

    for (int i = 2; i <= n; ++i) {
        // Differentiate: T[j-1] = j T[j]. The multiplier is a small integer
        // (printed "%6d" and loaded it is the same number).
        for (int j = 1; j <= i - 1; ++j) {
            bool esc = read_esc();
            if (do_bignum_mul_small(T[j], std::uint64_t(j)) == -1) {
                do_set_error_ab(a, b, size);
                return;
            }
            T[j - 1] = szBigResult;
            step();
            if (stopped(esc)) return;
        }
        do_bignum_clear(T[i - 1]);
        // Multiply by 1 + t^2.
        for (int j = i; j >= 2; --j) {
            bool esc = read_esc();
            if (do_bignum_add(T[j], T[j - 2], 10) == -1) {
                do_set_error_ab(a, b, size);
                return;
            }
            T[j] = szBigResult;
            step();
            if (stopped(esc)) return;
        }
        if (i % 2 == 0) {
            if (do_bignum_mul_small(P, 4) == -1) {
                do_set_error_ab(a, b, size);
                return;
            }
            P = szBigResult;
            step();
        }
    }

    // T[0] = T(n-1). N = n T(n-1); D = P (P - 1) with P = 2^n, whose units
    // digit is never 0, so P - 1 borrows nothing.
    bool ok = do_bignum_mul_small(T[0], std::uint64_t(n)) == 0;
    if (ok) {
        N = szBigResult;
        do_bignum_sub(P, one, 10);
        ok = do_bignum_mul(P, szBigResult, 10) == 0;
    }
    if (ok) {
        D = szBigResult;
        int c = do_bignum_cmp(N, D);
        if (c > 0) ok = do_bignum_gcd(N, D, 10) == 0;
        else if (c < 0) ok = do_bignum_gcd(D, N, 10) == 0;
        else szBigResult = N;
    }
    if (ok) {
        G = szBigResult;
        std::memset(a, 0, size);
        std::memset(b, 0, size);
        ok = integer_quotient(N, G, n % 4 == 0, a, size) && integer_quotient(D, G, false, b, size);
    }
    if (!ok) do_set_error_ab(a, b, size);
}

void do_calc_bernoulli_approx(int n, char *result)
{
    if (n == 0) {
        do_copy_fixed_text(result, "1E+00", " 1.000000E+00");
        return;
    }
    if (n == 1) {
        do_copy_fixed_text(result, "-5E-01", "-5.000000E-01");
        return;
    }
    if (n % 2 == 1) {
        do_copy_fixed_text(result, "0E+00", " 0.000000E+00");
        return;
    }
    long double Yt[MAX_INDEX + 1] = {};
    Yt[1] = 1;
    long double p = 1;
    long double f = 0;
    for (int i = 2; i <= n; ++i) {
        for (int j = 1; j <= i - 1; ++j) Yt[j - 1] = (long double)j * Yt[j];
        Yt[i - 1] = 0;
        for (int j = i; j >= 2; --j) Yt[j] = Yt[j] + Yt[j - 2];
        if (i % 2 == 0) p = 4 * p;
        if (i == n) {
            long double d = (long double)n * Yt[0];
            long double e = (p - 1) * p;
            f = d / e;
            if (n % 4 == 0) f = -f;
        }
    }
    do_make_ext_value_string(result, f);
}
