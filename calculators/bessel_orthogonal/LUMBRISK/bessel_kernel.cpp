// Bessel function of the first kind J_v(x) and Neumann function N_v(x)
//
// Formula:
//   J_v(x) = (1/pi) int_0^pi cos(v th - x sin th) dth
//            - (sin v pi / pi) int_0^inf exp(-x sinh t - v t) dt,
//   N_v(x) = (1/pi) int_0^pi sin(x sin th - v th) dth
//            - (1/pi) int_0^inf (exp(v t) + exp(-v t) cos v pi) exp(-x sinh t) dt,
//   N_v = (J_v cos v pi - J_-v) / sin v pi for non-integer v.
//
// Method: x = 0 gives the limits of J and N directly (1, 0 or an infinity
// by the sign of the order's leading power). By recursion, the family's
// shared routines, every one at the order as the decimal typed and at x
// as the decimal typed rounded once to 80 bits (the _ext forms): Miller's
// backward recurrence for J_|v|, the three-term recurrence down to J_-|v|
// (from the decimal's distance to the next integer, on which J_-|v| depends
// sharply next to an integer order), N of an integer order from one Miller
// run, and N of other orders by the reflection formula with cos v pi and
// sin v pi from the decimal's distance d to the nearest integer m,
// (-1)^m cos(d pi) and (-1)^m sin(d pi), pi the double 3.141592653589793
// (so that J_v, J_-v and the factors belong to one order; for a half-integer order the
// cosine is taken as 0, as it is in the integral method, since the double
// cosine's residue of about 1e-14 times J_-|v| would swamp N_-|v| at small
// x). The reflection's error is estimated as twice the J values' error
// e(x) (do_bessel_recurrence_error: 3.5e-13 at x = 1000, where 1.3e-13 was
// measured, 4.5e-15 at x = 10) times the amplitude
// sqrt(J_|v|^2 + N^2) + |J_-|v|| over |sin v pi|; where it passes a quarter
// of the readme's bound, max(2e-13 |N|, 2e-14 sqrt(J^2 + N^2)), N comes
// from the same recurrences at 128 bits or more (bessel_precise.cpp). As
// the estimate is at least 2 e(x) M / |sin v pi| and the bound at most
// 2e-13 M, where that floor passes the share the 80-bit values are not
// computed (their weights alone cost up to 90 ms at x = 1000 the first
// time). Against mpmath at 6,000 random points of non-integer orders (x
// over the whole range, many orders near integers) the 80-bit error stayed
// within 0.51 of the estimate; the estimate sent 93% of them to the
// higher precision (the 80-bit value stands at small x, away from integer
// orders and from zeros).
// By integrals, the trapezoid rule:
// 2000 p panels over [0, pi], p = min(max(int(|v| + 1), int(x / pi)), 200),
// with cos and sin of the
// double argument and an 80-bit sum; the infinite integrals cut at the
// 0.001-grid limit where the exponent reaches 700 (the stepping search, at
// most 500 passes, failing below -4000) and summed over
// 2000 min(max(int(|v| + 1), int(x + 1)), 200) panels with do_exp_ext, an
// exponent above 708 counting as 0. Beside the theta sum runs the same sum
// of |integrand|; with S its value plus the tails' sizes, a result R with
// S > 10 |R| is a small difference of the integrals, whose error (about
// 1e-6 of S at a non-integer order, 1e-16 at an integer one) would reach
// the printed digits, and the recursion's value is taken instead. The
// value goes to the formatter as L = do_log_ext(|R|) / ln 10.
//
// Domain: -100 <= v <= 100, 0 <= x <= 1000.
//
// Accuracy against mpmath besselj and bessely at the decimals typed
// (tests/programs/LUMBRISK: accuracy.table, accuracy_near_integer_zeros.table
// and accuracy_integrals.table hold the program to these bounds, the
// readme's):
//   recursion: every digit shown (relative 1.3e-13 at worst, the shared
//     routines' accuracy), but next to a zero, where the error is measured
//     against the local amplitude M = sqrt(J^2 + N^2): J and N of every
//     order within 2e-14 of M. Measured at 6,000 random points of N of
//     non-integer orders and 1,200 next to zeros (half within 1e-7 to 1e-3
//     of an integer order, 200 at integer orders): N of non-integer orders
//     within a twentieth of these bounds where the 80-bit value stands
//     (0.049 of max(2e-13 |N|, 2e-14 M) the most), elsewhere
//     within 5.5e-20 of M before the rounding to seven digits (the higher
//     precision; before it the interpolation in the order within 1e-4 of
//     an integer was off by up to 1.6e-10 of M, N_53.000172(327.93174)
//     1.275598E-06 against 1.2756051E-06), J within 8.2e-15 of M (at the
//     double x it was off by up to 3.2e-14, J_-93.785(374.15178)), J and
//     N of integer orders within 1.7e-16 of M;
//     J of a negative order within 1e-4 of an integer n below x = |n|,
//     where it is some sin(v pi) of M: within 2e-13 of itself (6.8e-14 the
//     most measured at 3000 points; from the double order it was off by
//     up to 7.5e-10, J_-8.999999(0.62015) 1.540076E+03 against
//     1540.0765011), held by accuracy_negative_orders.table;
//   integrals, integer order: about 1e-15 of the integrals' size;
//   integrals, other orders: the tails' trapezoid error, about 1e-6 of the
//     integrals' size S (J_0.5(1) shows 6.713965E-01 against 6.713967E-01);
//     as S <= 10 |R| wherever the integrals' value is kept, every such value
//     within 1e-5 relative (worst measured 5.0e-6, N_0.2462(4.6754), and
//     2.6e-6 for J, J_-0.382(4.567), over 284 points with x from 1e-7 to
//     200, random ones and the worst of earlier sweeps); the others are the
//     recursion's, next to a zero within 2e-14 of M (86 points next to
//     zeros of N at orders within 1e-7 to 1e-3 of an integer).
#include "bessel_kernel.h"

#include <cmath>

#include "bessel_precise.h"
#include "bessel_recurrence.h"
#include "input.h"
#include "format.h"
#include "limit_search.h"
#include "numeric.h"
#include "result_output.h"
#include "trapezoid.h"

namespace {

const long double pi = 3.141592653589793;
const long double one_over_two_pi = 0.15915494309189535;
const double one_over_pi = 0.3183098861837907;
const double pi_double = 3.141592653589793;
// The readme's bound of N by recursion beyond the rounding of the seventh
// digit: 2e-13 of the value, or next to a zero 2e-14 of the amplitude; the
// 80-bit value stands where its estimated error is within a quarter of it.
const long double relative_bound = 2e-13;
const long double amplitude_bound = 2e-14;
const long double retry_share = 0.25;
// By integrals, a value below 1/10 of the integrals' size S comes from the
// recurrences.
const long double cancellation_ratio = 10;

bool is_integer(double v) { return std::floor(v) == v; }

// 2v an odd integer: v = +-1/2, +-3/2, ...
bool is_half_odd(double v)
{
    const double w = 2 * v;
    return is_integer(w) && std::fmod(w, 2.0) != 0;
}

bool is_odd(double n) { return std::fmod(std::fabs(n), 2.0) == 1; }

// The value at x = 0: R or an infinity status.
long double at_zero(double v, int neumann, int *status)
{
    if (!neumann) {
        if (v == 0)
            return 1;
        if (v > 0 || is_integer(v))
            return 0;
        *status = is_odd(std::ceil(v)) ? BESSEL_MINUS_INF : BESSEL_PLUS_INF;
        return 0;
    }
    if (v >= 0) {
        *status = BESSEL_MINUS_INF;
        return 0;
    }
    if (is_half_odd(v))
        return 0;
    *status = is_odd(std::ceil(v - 0.5)) ? BESSEL_PLUS_INF : BESSEL_MINUS_INF;
    return 0;
}

int panel_factor(double v, double other)
{
    int p = std::max((int)(std::fabs(v) + 1), (int)other);
    return std::min(p, 200);
}

// The integral of exp(-c t - x sinh t) up to the limit, times h / 2 pi:
// the shared body of the two tails. 0 with *status = 1 on failure.
long double tail_integral(double v, double c, double x, int *status)
{
    const double t_limit = do_bessel_t_limit(c, x);
    if (t_limit == -1) {
        *status = BESSEL_ERROR;
        return 0;
    }
    const double cut = do_t_limit_cut(t_limit);
    const int panels = 2000 * panel_factor(v, std::fabs(x) + 1);
    const long double h = (long double)cut / panels;
    bool failed = false;
    const long double sum = do_trapezoid_sum(panels, [&](int i) -> long double {
        if (failed)
            return 0;
        const long double t = i * h;
        const long double e = x * (do_exp_ext(t) - do_exp_ext(-t)) / 2 + c * t;
        if (e > 708)
            return 0;
        if (e < -4000) {
            failed = true;
            return 0;
        }
        return do_exp_ext(-e);
    });
    if (failed) {
        *status = BESSEL_ERROR;
        return 0;
    }
    return h * sum * one_over_two_pi;
}

// N_v of a non-integer order by the reflection formula at the 80-bit x
// (the decimal typed), and its estimated error: the J values' error over
// |sin v pi|; *local, the local
// amplitude sqrt(J_v^2 + N_v^2) of v >= 0 (of |v| for v < 0, the same to
// within the bound's purpose: the size of the oscillation).
long double n_by_reflection(double v, long double x, long double *error, long double *local)
{
    const double u = std::fabs(v);
    const long double a = do_bessel_j_miller_ext(u, x);
    const long double b = do_bessel_j_negative_ext(u, x);
    // cos v pi of a half-integer order is 0 exactly, as in the integral
    // method: the double product's cosine, about 1e-14, times the huge J_-u
    // of a small x would swamp the value.
    double s, c;
    do_sin_cos_pi_typed(u, &s, &c);
    if (is_half_odd(u))
        c = 0;
    const long double n = v > 0 ? (a * c - b) / s : (a - b * c) / s;
    *local = std::sqrt(a * a + n * n);
    const long double amplitude = *local + std::fabs(b);
    *error = 2 * do_bessel_recurrence_error((double)x) * amplitude / std::fabs((long double)s);
    return n;
}

// N_v of a non-integer order: the reflection formula in 80 bits where its
// estimated error is within a quarter of the readme's bound, 2e-13 of the
// value or 2e-14 of the amplitude sqrt(J^2 + N^2), whichever is larger;
// else the same recurrences at a higher working precision from the
// decimals (bessel_precise.cpp).
long double n_non_integer(double v, double x)
{
    // The estimate is at least 2 e M / |sin v pi| (e the recurrences' error,
    // M the amplitude), and the bound at most 2e-13 M: where that floor
    // already passes the bound's share, the estimate asks for the higher
    // precision whatever the 80-bit values, and they are not computed
    // (their normalisation weights cost up to 90 ms at x = 1000).
    double s, c;
    do_sin_cos_pi_typed(std::fabs(v), &s, &c);
    long double precise;
    if (2 * do_bessel_recurrence_error(x) / std::fabs((long double)s) > relative_bound * retry_share &&
        do_bessel_n_precise(v, x, &precise))
        return precise;
    long double error, amplitude;
    const long double n = n_by_reflection(v, do_decimal_difference(x, 0), &error, &amplitude);
    const long double bound = std::fmax(relative_bound * std::fabs(n), amplitude_bound * amplitude);
    if (std::isfinite(n) && error <= bound * retry_share)
        return n;
    if (do_bessel_n_precise(v, x, &precise))
        return precise;
    return n;
}

}  // namespace

long double do_bessel_theta_integral(double v, double x, int f, long double *magnitude)
{
    const int panels = 2000 * panel_factor(v, std::fabs(x) * one_over_pi);
    const long double h = pi / panels;
    long double abs_sum = 0;  // the same trapezoid sum of |integrand|
    const long double sum = do_trapezoid_sum(panels, [&](int i) -> long double {
        const long double th = i * h;
        const double a = (double)(x * std::sin((double)th) - v * th);
        const long double g = f == 0 ? std::cos(a) : std::sin(a);
        const long double size = std::fabs(g);
        abs_sum = abs_sum + ((i == 0 || i == panels) ? size : 2 * size);
        return g;
    });
    if (magnitude)
        *magnitude = h * abs_sum * one_over_two_pi;
    return h * sum * one_over_two_pi;
}

double do_bessel_t_limit(double a, double b, int passes)
{
    auto exponent = [a, b](double t) -> long double {
        return a * t + b * ((std::exp(t) - std::exp(-t)) / 2);
    };
    t_limit_search search = make_t_limit_search(exponent, passes);
    search.has_failure_level = true;
    search.failure_level = -4000;
    return do_t_limit_search(search);
}

long double do_bessel_tail_minus(double v, double x, int f, int *status)
{
    const double factor = f == 0 ? std::sin(v * pi_double) : std::cos(v * pi_double);
    return -factor * tail_integral(v, v, x, status);
}

long double do_bessel_tail_plus(double v, double x, int *status)
{
    return -tail_integral(v, -v, x, status);
}

long double do_bessel_by_integrals(double v, double x, int neumann, int *status)
{
    // S: the theta integral's magnitude (the integral of |integrand| / pi)
    // plus the sizes of the tails, the scale of the integrals' own error.
    long double size = 0;
    long double r = do_bessel_theta_integral(v, x, neumann, &size);
    if (!neumann) {
        if (!is_integer(v)) {
            const long double tail = do_bessel_tail_minus(v, x, 0, status);
            r = r + tail;
            size = size + std::fabs(tail);
        }
    } else {
        if (!is_half_odd(v)) {
            const long double tail = do_bessel_tail_minus(v, x, 1, status);
            r = r + tail;
            size = size + std::fabs(tail);
        }
        if (*status == BESSEL_OK) {
            const long double tail = do_bessel_tail_plus(v, x, status);
            r = r + tail;
            size = size + std::fabs(tail);
        }
    }
    // The value a small difference of the integrals: their error, about 1e-6
    // of S (1e-16 at an integer order), would reach the printed digits, so
    // the recurrences give it.
    if (*status == BESSEL_OK && size > cancellation_ratio * std::fabs(r))
        return do_bessel_by_recursion(v, x, neumann);
    return r;
}

long double do_bessel_by_recursion(double v, double x, int neumann)
{
    const bool integer = is_integer(v);
    const double sign = integer && v < 0 && is_odd(v) ? -1 : 1;
    // x as the decimal typed, rounded once to 80 bits.
    const long double typed_x = do_decimal_difference(x, 0);
    if (!neumann) {
        if (v >= 0 || integer)
            return sign * do_bessel_j_miller_ext(v, typed_x);
        return do_bessel_j_negative_ext(v, typed_x);
    }
    if (integer)
        return sign * do_bessel_n_integer_ext(v, typed_x);
    return n_non_integer(v, x);
}

void do_calc_bessel(double v, double x, int neumann, int recursion, int *status)
{
    long double r;
    if (x == 0)
        r = at_zero(v, neumann, status);
    else if (recursion)
        r = do_bessel_by_recursion(v, x, neumann);
    else
        r = do_bessel_by_integrals(v, x, neumann, status);

    const char *word = nullptr;
    switch (*status) {
    case BESSEL_ERROR:
        word = SZ_ERROR;
        break;
    case BESSEL_PLUS_INF:
        word = "+infinity";
        break;
    case BESSEL_MINUS_INF:
        word = "-infinity";
        break;
    default:
        break;
    }
    do_write_result(szResult, word, r, LOG10_EXT_DIV_LN10);
}
