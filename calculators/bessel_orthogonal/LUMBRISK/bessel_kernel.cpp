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
// shared routines: Miller's backward recurrence for J_|v|, the three-term
// recurrence down to J_-|v|, N of an integer order from one Miller run, and
// N of other orders by the reflection formula with the double cos and sin
// of the double product v x 3.141592653589793 (no care near an integer
// order; for a half-integer order the cosine is taken as 0, as it is in the
// integral method, since the double cosine's residue of about 1e-14 times
// J_-|v| would swamp N_-|v| at small x). By integrals, the trapezoid rule:
// 2000 p panels over [0, pi], p = min(max(int(|v| + 1), int(x / pi)), 200),
// with cos and sin of the
// double argument and an 80-bit sum; the infinite integrals cut at the
// 0.001-grid limit where the exponent reaches 700 (the stepping search, at
// most 500 passes, failing below -4000) and summed over
// 2000 min(max(int(|v| + 1), int(x + 1)), 200) panels with do_exp_ext, an
// exponent above 708 counting as 0. The value goes to the formatter as
// L = do_log_ext(|R|) / ln 10.
//
// Domain: -100 <= v <= 100, 0 <= x <= 1000.
//
// Accuracy against mpmath besselj and bessely (tests/programs/LUMBRISK):
//   recursion: every digit shown (relative 1.3e-13 at worst, the shared
//     routines' accuracy); within 1e-6 of an integer order the reflection
//     formula divides by a small sine and N loses up to about 1e-6 of the
//     oscillation's amplitude at x = 1000 (N_2.0000001);
//   integrals, integer order: about 1e-15 of the integrals' size;
//   integrals, other orders: the tails' trapezoid error, about 1e-6 of the
//     integrals' size (J_0.5(1) shows 6.713965E-01 against 6.713967E-01), so
//     a value far below that size is noise.
#include "bessel_kernel.h"

#include <cmath>

#include "bessel_recurrence.h"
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

}  // namespace

long double do_bessel_theta_integral(double v, double x, int f)
{
    const int panels = 2000 * panel_factor(v, std::fabs(x) * one_over_pi);
    const long double h = pi / panels;
    const long double sum = do_trapezoid_sum(panels, [&](int i) -> long double {
        const long double th = i * h;
        const double a = (double)(x * std::sin((double)th) - v * th);
        return f == 0 ? std::cos(a) : std::sin(a);
    });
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
    if (!neumann) {
        long double r = do_bessel_theta_integral(v, x, 0);
        if (!is_integer(v))
            r = r + do_bessel_tail_minus(v, x, 0, status);
        return r;
    }
    long double r = do_bessel_theta_integral(v, x, 1);
    if (!is_half_odd(v))
        r = r + do_bessel_tail_minus(v, x, 1, status);
    if (*status == BESSEL_OK)
        r = r + do_bessel_tail_plus(v, x, status);
    return r;
}

long double do_bessel_by_recursion(double v, double x, int neumann)
{
    const bool integer = is_integer(v);
    const double sign = integer && v < 0 && is_odd(v) ? -1 : 1;
    if (!neumann) {
        if (v >= 0 || integer)
            return sign * do_bessel_j_miller(v, x);
        return do_bessel_j_negative(v, x);
    }
    if (integer)
        return sign * do_bessel_n_integer(v, x);
    const double u = std::fabs(v);
    const long double a = do_bessel_j_miller(u, x);
    const long double b = do_bessel_j_negative(u, x);
    // cos v pi of a half-integer order is 0 exactly, as in the integral
    // method: the double product's cosine, about 1e-14, times the huge J_-u
    // of a small x would swamp the value.
    const double c = is_half_odd(u) ? 0 : std::cos(u * pi_double), s = std::sin(u * pi_double);
    if (v > 0)
        return (a * c - b) / s;
    return (a - b * c) / s;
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
