// Zeros of the Bessel functions J_v and N_v
//
// Formula: x_n with J_v(x_n) = 0 (or N_v(x_n) = 0), the n-th positive zero;
// for a non-integer w > 0, J_-w = J_w cos w pi - N_w sin w pi and
// N_-w = J_w sin w pi + N_w cos w pi; J_-m and N_-m have the zeros of J_m
// and N_m.
//
// Method: a start value from McMahon's expansion up to beta^-7
// (pi = acos(-1)), or from five-piece linear fits for the first zero of N_v,
// v < 0.5, and of J_-w, 0.5 <= w < 1. The walk starts 0.2 below it (not
// below 1e-5) and steps right by 0.1; at each sign change against the first
// value it steps back to the last point of that sign and the step shrinks
// by 0.1L (kept as a double), ending when the step is at most 1e-8 (after
// the eighth reduction) or after the evaluation cap ("NOT CONVERGED"). The
// values come by recursion (the family's shared routines) or by integrals
// (zero_values.h); a negative non-integer order combines J_w and N_w by the
// reflection formulas with the double w x 3.141592653589793. The index of
// the zero of N_-w is n + floor(w), plus one when frac(w) >= 1/2: the start
// rule's own n + floor(w) + 1 skips the first zero whenever frac(w) < 1/2.
// The zero goes to the formatter as its library log10.
//
// Domain: -100 <= v <= 100, n = 1 ... 100.
//
// Accuracy against mpmath besseljzero / besselyzero and bracketed zeros of
// negative orders (tests/programs/TORMIVEX): the walk ends within about
// 1e-9 of the sign change, so by recursion every digit shown; by integrals
// within 1e-6 relative. For larger orders McMahon's start lies above the
// first zero and the walk, which only moves right, returns a later one.
#include "zero_search.h"

#include <cmath>

#include "bessel_recurrence.h"
#include "format.h"
#include "result_output.h"
#include "zero_values.h"

namespace {

const double pi_double = 3.141592653589793;

bool is_integer(double v) { return std::floor(v) == v; }

bool is_half_odd(double v)
{
    const double w = 2 * v;
    return is_integer(w) && std::fmod(w, 2.0) != 0;
}

bool stopped(const zero_method &m) { return m.poll && m.poll->stopped; }

// McMahon's series in beta for mu = 4 v^2.
double mcmahon(double mu, double beta)
{
    const double a = 7 * mu - 31;
    const double b = 83 * mu * mu - 982 * mu + 3779;
    const double c = 6949 * mu * mu * mu - 153855 * mu * mu + 1585743 * mu - 6277237;
    const double b2 = beta * beta;
    return beta - (mu - 1) / (8 * beta) *
                      (1 + a / (48 * b2) + 2 * b / (3840 * b2 * b2) + c / (430080 * b2 * b2 * b2));
}

// A linear fit a v + b by the interval of v, lower bounds included; the
// rows go up (or down) in v, and the first row whose interval holds v
// applies. Returns false when v lies in none.
struct fit {
    double from, to, a, b;
};

bool apply_fit(const fit *rows, int count, double v, double &out)
{
    for (int i = 0; i < count; i++)
        if (v >= rows[i].from && v < rows[i].to) {
            out = rows[i].a * v + rows[i].b;
            return true;
        }
    return false;
}

const fit kFirstZeroN[] = {
    {0, 0.1, 1.423, 0.8935},     {0.1, 0.2, 1.381, 0.8977},     {0.2, 0.3, 1.348, 0.9043},
    {0.3, 0.4, 1.3215, 0.91225}, {0.4, 0.5, 1.2995, 0.92105},
};
const fit kFirstZeroJNegative[] = {
    {0.9, 1, -6.4783, 6.4783},   {0.8, 0.9, -2.8897, 3.2485},   {0.7, 0.8, -2.3469, 2.8143},
    {0.6, 0.7, -2.0783, 2.6263}, {0.5, 0.6, -1.9147, 2.5282},
};

// One evaluation of the walk's function: the value, or "stop here" (an
// error of an integral, or Esc).
struct evaluation {
    double f;
    bool stop;
};

// J_v or N_v of an order v >= 0.
evaluation value_positive(double v, double x, const zero_method &m, int *status)
{
    esc_poll *poll = m.poll;
    long double f;
    if (!m.neumann) {
        if (m.recursion) {
            f = do_bessel_j_miller(v, x, poll);
        } else {
            f = do_zero_theta_integral(v, x, 0, poll);
            if (!stopped(m) && !is_integer(v))
                f = f + do_zero_tail_minus(v, x, 0, status, poll);
        }
        return {(double)f, stopped(m) || *status != 0};
    }
    if (m.recursion) {
        if (is_integer(v)) {
            f = do_bessel_n_integer(v, x, poll);
        } else {
            const long double a = do_bessel_j_miller(v, x, poll);
            const long double b = stopped(m) ? 0 : do_bessel_j_negative(v, x, poll);
            f = (a * std::cos(v * pi_double) - b) / std::sin(v * pi_double);
        }
        return {(double)f, stopped(m)};
    }
    double g = do_zero_theta_integral(v, x, 1, poll);
    if (!stopped(m) && !is_half_odd(v))
        g = g + do_zero_tail_minus(v, x, 1, status, poll);
    if (stopped(m) || *status != 0)
        return {g, true};
    // An error of this last tail shows at the next evaluation, or at the end.
    g = g + do_zero_tail_plus(v, x, status, poll);
    return {g, stopped(m)};
}

// J_-w or N_-w of a non-integer w > 0.
evaluation value_negative(double w, double x, const zero_method &m, int *status)
{
    esc_poll *poll = m.poll;
    const double c = std::cos(w * pi_double), s = std::sin(w * pi_double);
    if (m.recursion) {
        const long double a = do_bessel_j_miller(w, x, poll);
        if (stopped(m))
            return {0, true};
        const long double b = do_bessel_j_negative(w, x, poll);
        if (stopped(m))
            return {0, true};
        const long double n = (a * c - b) / s;
        return {(double)(m.neumann ? a * s + n * c : a * c - n * s), false};
    }
    double j = do_zero_theta_integral(w, x, 0, poll);
    if (!stopped(m))
        j = j + do_zero_tail_minus(w, x, 0, status, poll);
    if (stopped(m) || *status != 0)
        return {0, true};
    double n = do_zero_theta_integral(w, x, 1, poll);
    if (!stopped(m) && !is_half_odd(w))
        n = n + do_zero_tail_minus(w, x, 1, status, poll);
    if (stopped(m) || *status != 0)
        return {0, true};
    n = n + do_zero_tail_plus(w, x, status, poll);
    if (stopped(m))
        return {0, true};
    return {m.neumann ? j * s + n * c : j * c - n * s, false};
}

// The walk from start - 0.2 (at least 1e-5) to the first sign change.
template <class F>
double walk(double start, const zero_method &m, int *status, const F &value)
{
    const long double shrink = 0.1L;
    double x = start - 2 * 0.1;
    if (x < 1e-5)
        x = 1e-5;
    double step = 0.1, x_prev = x, f_first = 0;
    for (int count = 0; count < m.max_evaluations; count++) {
        const evaluation e = value(x);
        if (stopped(m))
            return 0;
        if (e.stop)
            return x;
        if (e.f == 0)
            return x;
        if (count == 0) {
            x_prev = x;
            f_first = e.f;
            x = x + step;
        } else if (e.f * f_first > 0) {
            x_prev = x;
            x = x + step;
        } else {
            step = (double)(step * shrink);
            x = x_prev + step;
        }
        if (step <= 1e-8)
            return x;
    }
    *status = ZERO_NOT_CONVERGED;
    return x;
}

}  // namespace

double do_mcmahon_zero(double v, int s, int f)
{
    const double pi = std::acos(-1.0);
    double beta = (2 * s + v - 0.5) * (pi / 2);
    if (f == 1)
        beta = beta - pi / 2;
    return mcmahon(4 * v * v, beta);
}

double do_mcmahon_zero_negative(double w, int k, int f)
{
    const double pi = std::acos(-1.0);
    double beta = (2 * k + w - 0.5) * (pi / 2) - w * pi;
    if (f == 1)
        beta = beta - pi / 2;
    return mcmahon(4 * w * w, beta);
}

double do_zero_start(double v, int n, int f)
{
    double start;
    if (f == 1 && n == 1 && apply_fit(kFirstZeroN, 5, v, start))
        return start;
    return do_mcmahon_zero(v, n, f);
}

double do_zero_start_negative(double w, int k, int f)
{
    double start;
    if (f == 0 && k == 1 && apply_fit(kFirstZeroJNegative, 5, w, start))
        return start;
    return do_mcmahon_zero_negative(w, k, f);
}

int do_zero_index_negative(double w, int n, int f)
{
    const int k = n + (int)std::floor(w);
    return f == 1 && w - std::floor(w) >= 0.5 ? k + 1 : k;
}

double do_search_zero(double v, int n, const zero_method &m, int *status)
{
    return walk(do_zero_start(v, n, m.neumann), m, status,
                [&](double x) { return value_positive(v, x, m, status); });
}

double do_search_zero_negative(double w, int n, const zero_method &m, int *status)
{
    const int k = do_zero_index_negative(w, n, m.neumann);
    return walk(do_zero_start_negative(w, k, m.neumann), m, status,
                [&](double x) { return value_negative(w, x, m, status); });
}

double do_find_zero(double v, int n, const zero_method &m, int *status)
{
    if (v >= 0)
        return do_search_zero(v, n, m, status);
    if (is_integer(v))
        return do_search_zero(-v, n, m, status);
    return do_search_zero_negative(-v, n, m, status);
}

void do_calc_bessel_zero(double v, int n, const zero_method &m, int *status)
{
    const double x = do_find_zero(v, n, m, status);
    if (stopped(m))
        return;
    const char *word = *status == ZERO_FAILED ? SZ_ERROR : *status == ZERO_NOT_CONVERGED ? SZ_NOT_CONVERGED : nullptr;
    do_write_result(szResult, word, x, LOG10_LIB_LOG10);
}
