// Zeros of the Bessel functions J_v and N_v
//
// Formula: x_n with J_v(x_n) = 0 (or N_v(x_n) = 0), the n-th positive zero;
// for a non-integer w > 0, J_-w = J_w cos w pi - N_w sin w pi and
// N_-w = J_w sin w pi + N_w cos w pi; J_-m and N_-m have the zeros of J_m
// and N_m.
//
// Method: a start value from McMahon's expansion up to beta^-7
// (pi = acos(-1)), or from five-piece linear fits for the first zero of N_v,
// v < 0.5, and of J_-w, 0.5 <= w < 1. The walk starts 0.2 below it and steps
// right by 0.1; at each sign change against the first value it steps back to
// the last point of that sign and the step shrinks by 0.1L (kept as a
// double), ending when the step is at most 1e-8 (after the eighth
// reduction) or after the evaluation cap ("NOT CONVERGED"). Below x = 1 the
// steps (and the 0.2) are in units of x, and the walk ends at 1e-9 (one
// reduction more), so that a zero of any size gets its seven digits.
//
// The walk must begin between the (n-1)-th and the n-th zero, which
// McMahon's value does not ensure (for larger orders it lies above the
// first zeros; for small negative orders the fits and the index rule miss).
// So the start is checked by the phase of the order w = |v|: with
// J_w = M cos phi and N_w = M sin phi, psi = phi + pi/2 rises steadily from
// 0 at x -> 0 (dpsi/dx = 2 / (pi x M^2)), and every function of the search
// is cos(t) J_w - sin(t) N_w = M cos(phi + t) for a fixed t, so its n-th
// zero, counted from x = 0, is where psi reaches the n-th level of
// pi/2 - t + k pi above 0: n pi for J_w, (n - 1/2) pi for N_w,
// (n - frac w) pi for J_-w, and (n - 1/2 - frac w) pi for N_-w, or
// (n + 1/2 - frac w) pi when frac w >= 1/2 (the levels of the program's
// index n + floor(w), one more for N_-w when frac w >= 1/2). psi comes from atan2(J_w, -N_w) by recursion,
// its branch chosen next to a rough phase (0 up to x = w, Debye's
// pi/4 + w (sqrt(z^2 - 1) - arccos(1/z)), z = x/w, beyond), which measured
// against mpmath for w = 0 ... 100 is never off by more than 0.68 (a wrong
// branch needs pi). When the walk's first point from McMahon's value lies
// strictly between the two levels, that start is kept (the walk is the one
// it always was); otherwise Newton's method on ln psi against ln x, safe-
// guarded by a bracket and steps of at most a factor e, finds where psi
// reaches the n-th level, and the walk starts there. Both modes use this
// rule, with recursion values.
//
// The values come by recursion (the family's shared routines) or by
// integrals (zero_values.h); a negative non-integer order combines J_w and
// N_w by the reflection formulas, sin w pi and cos w pi from the typed
// decimal's distance to its nearest integer (do_sin_cos_pi_typed), and by
// recursion at the decimal order itself. N of a non-integer order by
// recursion divides the J values' error by sin v pi; where that could move
// the zero past a quarter of the walk's end (reflection_moves_zero), N comes
// from the same recurrences at a higher working precision
// (do_bessel_n_precise; before, the zero of N_7.9999998, n = 87, was off
// by 2.3e-7). The zero goes to the formatter as its library log10.
//
// Domain: -100 <= v <= 100, n = 1 ... 100.
//
// Accuracy against mpmath's n-th positive zero (besseljzero / besselyzero,
// and for negative non-integer orders the n-th sign change counted from
// x = 1e-12; tests/programs/TORMIVEX): by recursion the walk ends within
// 1e-8 of the zero (1e-9 x below x = 1), so every digit shown is right but
// where the zero lies that close to a rounding boundary of its seventh
// digit (775 points in the tables, 2500 more by hand, all within that
// bound; 550 zeros of N at orders within 1e-7 to 1e-3 of an integer, worst
// 9.0e-9, accuracy_near_integer.table); by integrals within 1.2e-6 relative beyond the rounding of the
// seventh digit for zeros of 0.4 and more (worst measured 8.8e-7, N_0,
// n = 1), within 1e-5 below (the first zeros of N_-w, frac w just below
// 1/2, where the integrals of J_w and N_w nearly cancel: 4.4e-6 at
// N_-0.495): where the zero by integrals parts from
// the recursion's by more than 1e-5 relative the recursion's is taken, and
// so it is where the integrals fail (a zero below about 1e-5, N_-0.499999,
// whose tails' limit is not reached and whose guard stops the search).
#include "zero_search.h"

#include <algorithm>
#include <cmath>

#include "bessel_precise.h"
#include "bessel_recurrence.h"
#include "format.h"
#include "result_output.h"
#include "zero_values.h"

namespace {

const double pi_double = 3.141592653589793;
// By integrals, a zero further than this (relative) from the recursion's
// shows the recursion's.
const double kIntegralsAgreement = 1e-5;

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

// Whether N of a non-integer order by the reflection formula, its J values'
// error (do_bessel_recurrence_error e) times about twice the amplitude over
// |sin v pi|, could move the zero by more than a quarter of the walk's end,
// 1e-8 (1e-9 x below x = 1). Next to a zero of N the amplitude over the
// slope is pi x M^2 / 2, 1 far beyond the order and at most about 3.4 at
// the first zero of N_100; so the zero moves by at most 16 e / |sin v pi|.
// There N comes from the same recurrences at a higher working precision
// (do_bessel_n_precise): within 2.4e-4 of an integer order next to x = 300.
bool reflection_moves_zero(double x, double s)
{
    const long double end = x < 1 ? 1e-9L * x : 1e-8L;
    return 16 * do_bessel_recurrence_error(x) / std::fabs((long double)s) > end / 4;
}

// N_v by do_bessel_n_precise, one pass of the Esc rule: read before, a stop
// (poll->stopped, *value 0) after.
bool precise_n(double v, double x, esc_poll *poll, long double *value)
{
    const bool esc = poll && poll->read();
    const bool ok = do_bessel_n_precise(v, x, value);
    if (esc) {
        poll->stopped = true;
        *value = 0;
        return true;
    }
    return ok;
}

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
            double sv, cv;
            do_sin_cos_pi_typed(v, &sv, &cv);
            long double precise;
            if (reflection_moves_zero(x, sv) && precise_n(v, x, poll, &precise))
                return {(double)precise, stopped(m)};
            const long double a = do_bessel_j_miller(v, x, poll);
            const long double b = stopped(m) ? 0 : do_bessel_j_negative(v, x, poll);
            f = (a * cv - b) / sv;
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
    double s, c;
    do_sin_cos_pi_typed(w, &s, &c);
    if (m.recursion) {
        long double precise;
        if (m.neumann && reflection_moves_zero(x, s) && precise_n(-w, x, poll, &precise))
            return {(double)precise, stopped(m)};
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

// The walk's unit at x: 1 from x = 1 up, x below it, so that a zero of any
// size is closed in on to the same relative width (from 1 up the walk is the
// plain one, in absolute steps).
double walk_unit(double x) { return x < 1 ? x : 1; }

// The walk from start - 0.2 units to the first sign change: steps of 0.1
// units, back to the last point of the first value's sign and the step shrunk
// by 0.1 at each change, until the step is at most 1e-8 (1e-9 below x = 1,
// where the unit is x itself: the zero then lies within 1e-9 x, so that the
// seventh digit of a zero below 1 is as safe as that of one from 1 to 10).
template <class F>
double walk(double start, const zero_method &m, int *status, const F &value)
{
    const long double shrink = 0.1L;
    double x = start - 2 * 0.1 * walk_unit(start);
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
            x = x + step * walk_unit(x);
        } else if (e.f * f_first > 0) {
            x_prev = x;
            x = x + step * walk_unit(x);
        } else {
            step = (double)(step * shrink);
            x = x_prev + step * walk_unit(x_prev);
        }
        if (step <= (x_prev < 1 ? 1e-9 : 1e-8))
            return x;
    }
    *status = ZERO_NOT_CONVERGED;
    return x;
}

// The phase of the order w >= 0: J_w = M cos phi, N_w = M sin phi, and
// psi = phi + pi/2, which rises steadily from 0 (x -> 0, where N_w runs to
// -infinity) with dpsi/dx = 2 / (pi x M^2). A function
// cos(t) J_w - sin(t) N_w = M cos(phi + t) changes sign exactly where psi
// passes pi/2 - t + k pi, so its n-th zero is the point where psi reaches
// the n-th of these levels above 0.
struct phase_value {
    long double psi;
    long double m2;  // M^2
};

// The rough phase that picks psi's branch: 0 up to x = w, beyond it Debye's
// pi/4 + w (sqrt(z^2 - 1) - arccos(1/z)), z = x/w (x + pi/4 for w = 0).
// Measured against mpmath over w = 0 ... 100, x = 1e-6 ... 450 it is off by
// at most 0.68, far less than the pi that would pick a wrong branch.
double rough_phase(double w, double x)
{
    const double quarter = std::acos(-1.0) / 4;
    if (w == 0)
        return quarter + x;
    if (x <= w)
        return 0;
    const double z = x / w;
    return quarter + w * (std::sqrt(z * z - 1) - std::acos(1 / z));
}

// psi at x by recursion, its branch chosen next to the rough phase; false
// after an Esc stop.
bool phase_at(double w, double x, esc_poll *poll, phase_value &out)
{
    long double j, n;
    if (is_integer(w)) {
        j = do_bessel_j_miller(w, x, poll);
        if (poll && poll->stopped)
            return false;
        n = do_bessel_n_integer(w, x, poll);
    } else {
        j = do_bessel_j_miller(w, x, poll);
        if (poll && poll->stopped)
            return false;
        const long double b = do_bessel_j_negative(w, x, poll);
        double sw, cw;
        do_sin_cos_pi_typed(w, &sw, &cw);
        n = (j * cw - b) / sw;
    }
    if (poll && poll->stopped)
        return false;
    const long double two_pi = 2 * (long double)std::acos(-1.0);
    const long double a = std::atan2(j, -n);
    long double psi = a + two_pi * std::round((rough_phase(w, x) - a) / two_pi);
    if (psi <= 0)
        psi = psi + two_pi;
    out = {psi, j * j + n * n};
    return true;
}

// The point where psi reaches the level (> 0): Newton's method on ln psi
// against ln x, which is close to a straight line both near 0 (psi grows as
// x^(2w)) and far out (psi ~ x), each step at most a factor e and kept inside
// the bracket found so far. A first guess from the rough phase, or below
// x = w from psi ~ pi (x/2)^(2w) / (w Gamma(w)^2). Returns 0 after an Esc
// stop.
double phase_point(double w, double level, esc_poll *poll)
{
    const double quarter = std::acos(-1.0) / 4;
    double x;
    if (level > quarter || w == 0) {
        double lo = w, hi = w + level + 10;
        for (int i = 0; i < 100; i++) {
            const double mid = 0.5 * (lo + hi);
            (rough_phase(w, mid) < level ? lo : hi) = mid;
        }
        x = 0.5 * (lo + hi);
    } else {
        const double ln_x = std::log(2.0) + (std::log(level) + std::log(w) + 2 * std::lgamma(w) -
                                             std::log(std::acos(-1.0))) / (2 * w);
        x = std::min(std::exp(ln_x), w);
    }
    double lo = 0, hi = 0;  // 0: not found yet
    for (int i = 0; i < 100; i++) {
        phase_value p;
        if (!phase_at(w, x, poll, p))
            return 0;
        if (p.psi < level)
            lo = x;
        else
            hi = x;
        const long double r = std::log(p.psi / level);
        long double du = -r * std::acos(-1.0L) * p.m2 * p.psi / 2;
        if (!std::isfinite((double)du) || du > 1 || du < -1)
            du = r > 0 ? -1 : 1;
        double next = x * std::exp((double)du);
        if (next > 1000)
            next = 1000;
        if (std::fabs(next - x) <= 1e-9 * x)
            return next;
        if (lo > 0 && hi > 0 && (next <= lo || next >= hi))
            next = std::sqrt(lo * hi);
        x = next;
    }
    return x;
}

// The level of psi at the n-th zero, in units of pi: J_w n, N_w n - 1/2;
// for a non-integer w, J_-w = cos(w pi) J_w - sin(w pi) N_w: n - frac(w),
// and N_-w = sin(w pi) J_w + cos(w pi) N_w: n - 1/2 - frac(w), or
// n + 1/2 - frac(w) when frac(w) >= 1/2.
double zero_level(double w, int n, int f, bool negative)
{
    if (!negative)
        return f == 1 ? n - 0.5 : n;
    const double frac = w - std::floor(w);
    if (f == 0)
        return n - frac;
    return frac >= 0.5 ? n + 0.5 - frac : n - 0.5 - frac;
}

// The start of the walk: the old rule's value when the walk's first point
// from it lies between the (n-1)-th and the n-th zero, else the point of
// the n-th zero's phase level, found by recursion in either mode.
double start_value(double w, int n, int f, bool negative, double old_start, esc_poll *poll)
{
    const double level = zero_level(w, n, f, negative) * std::acos(-1.0);
    if (old_start > 0) {
        const double first = old_start - 2 * 0.1 * walk_unit(old_start);
        phase_value p;
        if (first > 0) {
            if (!phase_at(w, first, poll, p))
                return 0;
            const double pi = std::acos(-1.0);
            if (p.psi < level - 1e-6 && p.psi > level - pi + 1e-6)
                return old_start;
        }
    }
    return phase_point(w, level, poll);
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
    const double start = start_value(v, n, m.neumann, false, do_zero_start(v, n, m.neumann), m.poll);
    if (stopped(m))
        return 0;
    return walk(start, m, status, [&](double x) { return value_positive(v, x, m, status); });
}

double do_search_zero_negative(double w, int n, const zero_method &m, int *status)
{
    const int k = do_zero_index_negative(w, n, m.neumann);
    const double start = start_value(w, n, m.neumann, true, do_zero_start_negative(w, k, m.neumann), m.poll);
    if (stopped(m))
        return 0;
    return walk(start, m, status, [&](double x) { return value_negative(w, x, m, status); });
}

namespace {

double search(double v, int n, const zero_method &m, int *status)
{
    if (v >= 0)
        return do_search_zero(v, n, m, status);
    if (is_integer(v))
        return do_search_zero(-v, n, m, status);
    return do_search_zero_negative(-v, n, m, status);
}

}  // namespace

double do_find_zero(double v, int n, const zero_method &m, int *status)
{
    const double x = search(v, n, m, status);
    if (m.recursion || stopped(m))
        return x;
    // By integrals, the first zero of N of an order just below -1/2, -3/2,
    // ... lies where J_w and N_w are small differences of their integrals,
    // whose error moves it by up to 2.4e-4 (N_-0.49999: 3.141702E-05 against
    // 3.140958E-05). The zero by recursion, cheap beside the integrals, shows
    // it: where the two part by more than 1e-5 relative, the recursion's
    // zero is taken. Closer still to those orders the zero lies below 1e-5,
    // where the upper limit of the infinite integrals is not reached within
    // its 200 steps and an integral's guard stops the search (N_-0.499999,
    // zero 3.141515E-06): where the integrals cannot place the zero at all,
    // the recursion's zero is taken as well.
    int recursion_status = ZERO_OK;
    const zero_method r = {m.neumann, 1, m.max_evaluations, m.poll};
    const double xr = search(v, n, r, &recursion_status);
    if (stopped(m))
        return 0;
    if (recursion_status != ZERO_OK)
        return x;
    if (*status != ZERO_OK) {
        *status = ZERO_OK;
        return xr;
    }
    if (std::fabs(x - xr) > kIntegralsAgreement * xr)
        return xr;
    return x;
}

void do_calc_bessel_zero(double v, int n, const zero_method &m, int *status)
{
    const double x = do_find_zero(v, n, m, status);
    if (stopped(m))
        return;
    const char *word = *status == ZERO_FAILED ? SZ_ERROR : *status == ZERO_NOT_CONVERGED ? SZ_NOT_CONVERGED : nullptr;
    do_write_result(szResult, word, x, LOG10_LIB_LOG10);
}
